#include "platform/SystemLocale.h"

#include <QByteArray>
#include <QLocale>
#include <QtGlobal>

#include <optional>

namespace vx {

namespace {

// Sets a variable for the lifetime of the object and then puts back what was there.
class EnvironmentOverride
{
public:
    EnvironmentOverride(const char *name, const QByteArray &value)
        : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentOverride()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

private:
    const char *m_name;
    std::optional<QByteArray> m_old;
};

} // namespace

void useGermanSystemLocale()
{
    // LC_ALL stands for every category; LANGUAGE would otherwise win for
    // the texts of units such as "Byte".
    const EnvironmentOverride all("LC_ALL", QByteArrayLiteral("de_DE.UTF-8"));
    const EnvironmentOverride language("LANGUAGE", QByteArray());
    (void)QLocale::system();
}

} // namespace vx
