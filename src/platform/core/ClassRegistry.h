// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QString>

#include <typeinfo>

// The old library's registry of classes that can be found by name.
void RegisterClass(const QString& name, const std::type_info& type);
// nullptr when no class of that name is registered.
const std::type_info* FindClass(const QString& name);

template <class T>
void RegisterClass(const QString& name)
{
    RegisterClass(name, typeid(T));
}
