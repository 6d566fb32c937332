#pragma once
// The program's own exception kinds. Handlers catch them where a routine is allowed to fail
// and report them through the message helpers; the error report maps each kind to a label.
#include <QString>
#include <stdexcept>

namespace platform {

class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const QString& message = QString())
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

#define VPX_DECLARE_EXCEPTION(Name)                                                  \
    class Name : public RuntimeException {                                           \
    public:                                                                          \
        explicit Name(const QString& message = QString()) : RuntimeException(message) {} \
    };

VPX_DECLARE_EXCEPTION(IllegalCastException)
VPX_DECLARE_EXCEPTION(KeyNotFoundException)
VPX_DECLARE_EXCEPTION(NilObjectError)
VPX_DECLARE_EXCEPTION(IndexError)
VPX_DECLARE_EXCEPTION(OutOfMemoryException)
VPX_DECLARE_EXCEPTION(RegExException)
VPX_DECLARE_EXCEPTION(ShellNotAvailableException)
VPX_DECLARE_EXCEPTION(ShellNotRunningException)
VPX_DECLARE_EXCEPTION(StackOverflowException)
VPX_DECLARE_EXCEPTION(TypeMismatchException)
VPX_DECLARE_EXCEPTION(UnsupportedFormatException)
VPX_DECLARE_EXCEPTION(EndException)
VPX_DECLARE_EXCEPTION(InvalidParentException)

#undef VPX_DECLARE_EXCEPTION

// Dereferences an object reference that may be nil, raising the nil-object error instead of
// crashing.
template <typename Ptr>
auto& deref(const Ptr& p, const char* what = "object")
{
    if (!p)
        throw NilObjectError(QStringLiteral("%1 is nil").arg(QLatin1String(what)));
    return *p;
}

} // namespace platform
