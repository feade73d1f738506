#pragma once
// The pictures kept on a ZORDA_RH.FUNCIONARIO row beside the record (the photo and its file name,
// the signature), shared by the employee and third party forms. They are written by statements of
// their own on the library's connection, never by the record's update, so a later save keeps them.

#include "entities/zorda_entities_export.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace zorda::entities {

// The row's photo shown in `imagem` (as a bitmap when the stored file name says BMP, else as JPEG);
// nothing changes when the row has none.
ZORDA_ENTITIES_EXPORT void CarregaFotoFuncionario(const QVariant& CodigoFuncionario, zorda::ui::TImage* imagem);
// FOTO and NOME_ARQUIVO_FOTO from the file. A name (without folder) of more than 30 characters is
// refused with its message: false, nothing written.
ZORDA_ENTITIES_EXPORT bool GravaFotoFuncionario(const QVariant& CodigoFuncionario, const QString& Arquivo);
// ASSINATURA from a bitmap file; `mostra` gets the bytes first (the caller puts them in its row,
// which the bound image shows). Any other extension is refused with its message: false, nothing
// written.
ZORDA_ENTITIES_EXPORT bool GravaAssinaturaFuncionario(const QVariant& CodigoFuncionario, const QString& Arquivo,
                                                      const std::function<void(const QByteArray&)>& mostra);

// The photo: a picture that takes a double click.
class ZORDA_ENTITIES_EXPORT TImagemFoto : public zorda::ui::TImage {
 public:
  using TImage::TImage;
  zorda::ui::TNotifyEvent OnDblClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (OnDblClick) zorda::ui::dispatchEvent(this, [this] { OnDblClick(this); });
  }
};

// The signature: the row's ASSINATURA, taking a double click.
class ZORDA_ENTITIES_EXPORT TImagemAssinatura : public zorda::ui::TDBImage {
 public:
  using TDBImage::TDBImage;
  zorda::ui::TNotifyEvent OnDblClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (OnDblClick) zorda::ui::dispatchEvent(this, [this] { OnDblClick(this); });
  }
};
// The picture dialogs of the photo and of the signature; an empty name when cancelled.
ZORDA_ENTITIES_EXPORT QString EscolheFotoFuncionario();
ZORDA_ENTITIES_EXPORT QString EscolheAssinaturaFuncionario();

}  // namespace zorda::entities
