#pragma once

#include "runtime/task.h"

#include <QByteArray>

namespace vantrel {

/// The service of a terminal's own printer. Every call may fail with an `Error`.
class BuiltInPrinter {
public:
    virtual ~BuiltInPrinter() = default;

    virtual Task<> bind() = 0;
    virtual Task<> initialise() = 0;
    /// What is printed inside a transaction leaves together when it ends.
    virtual Task<> beginTransaction() = 0;
    virtual Task<> endTransaction() = 0;
    virtual Task<> printRaw(QByteArray commands) = 0;
    virtual Task<> printImage(QByteArray png) = 0;
    virtual Task<> feedLines(int lines) = 0;
};

/// A desktop machine has no such service.
class NoBuiltInPrinter : public BuiltInPrinter {
public:
    Task<> bind() override { return absent(); }
    Task<> initialise() override { return absent(); }
    Task<> beginTransaction() override { return absent(); }
    Task<> endTransaction() override { return absent(); }
    Task<> printRaw(QByteArray) override { return absent(); }
    Task<> printImage(QByteArray) override { return absent(); }
    Task<> feedLines(int) override { return absent(); }

private:
    static Task<> absent();
};

} // namespace vantrel
