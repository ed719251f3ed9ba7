#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtTest>

#include <source_location>

namespace vx::test {

// The child of the given type and object name below parent. A missing child
// fails the running test with its type and name at the caller's line, then
// ends the run: a helper that hands back a pointer cannot leave the test
// function the way QVERIFY does, and a null pointer handed back would only
// crash the caller without saying what was missing.
template <typename T>
T *child(const QObject *parent, const QString &name, std::source_location where = std::source_location::current())
{
    T *found = parent ? parent->findChild<T *>(name) : nullptr;
    if (!found) {
        const QByteArray what = QByteArray("no ") + T::staticMetaObject.className() + " named \"" + name.toUtf8()
            + "\" in " + (parent ? parent->metaObject()->className() : "a missing parent");
        QTest::qFail(what.constData(), where.file_name(), int(where.line()));
        qFatal("%s", what.constData());
    }
    return found;
}

} // namespace vx::test
