#pragma once
#include "MyDataStream.h"
#include "TaxDataForm.h"
#include <memory>

// The form written at the version and read back into a new object of its
// class; null when the read fails or leaves bytes over.
template <class Form> std::unique_ptr<Form> streamed(Form& form, unsigned version = kCurrentFileVersion)
{
    QByteArray bytes;
    {
        MyDataStream ar(&bytes);
        form.Serialize(version, gSerializeKey, ar);
    }
    auto back = std::make_unique<Form>();
    MyDataStream ar(bytes);
    back->Serialize(version, gSerializeKey, ar);
    if (!ar.ok() || ar.bytesLeft() != 0)
        return nullptr;
    return back;
}
