// icon_table.js ICONS OUT: turns the Material Icons drawings into the members of `Icons` and their table.
const fs = require('fs');
const path = require('path');

const [source, out] = process.argv.slice(2);
const styles = { filled: '', outlined: 'Outlined', round: 'Rounded' };
// C++ keywords take a noun.
const reserved = new Set(['class', 'delete', 'explicit', 'public', 'try', 'switch']);
// These point along the reading direction and are mirrored in Arabic.
const directional = /^(arrow_(back|forward|left|right)(_ios)?(_new)?|chevron_(left|right)|navigate_(before|next)|(first|last)_page|logout|login|exit_to_app|send|undo|redo|reply|list|list_alt|open_in_new)$/;

const names = new Set();
const rows = [];
for (const [folder, suffix] of Object.entries(styles)) {
    for (const file of fs.readdirSync(path.join(source, folder)).sort()) {
        const icon = path.basename(file, '.svg');
        let name = icon.replace(/_(.)/g, (_, letter) => letter.toUpperCase()) + suffix;
        if (reserved.has(name)) name += 'Icon';
        if (/^\d/.test(name) || names.has(name)) continue;
        const drawing = fs.readFileSync(path.join(source, folder, file), 'utf8').replace(/<\/?svg[^>]*>/g, '').trim();
        names.add(name);
        rows.push(`{${directional.test(icon)}, R"(${drawing})"},`);
    }
}
fs.writeFileSync(path.join(out, 'material_icon_names.inc'), [...names].join(',\n') + '\n');
fs.writeFileSync(path.join(out, 'material_icon_drawings.inc'), rows.join('\n') + '\n');
