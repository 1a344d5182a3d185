// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/ClassRegistry.h"

#include <QHash>

namespace {
// Built on the first call, so a registration during another file's static initialisation finds the
// map ready.
QHash<QString, const std::type_info*>& registry()
{
    static QHash<QString, const std::type_info*> classes;
    return classes;
}
} // namespace

void RegisterClass(const QString& name, const std::type_info& type)
{
    // A name registered again takes the later type.
    registry().insert(name, &type);
}

const std::type_info* FindClass(const QString& name) { return registry().value(name, nullptr); }
