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
