// The driver with the caller's checks and the DANFE hand-over; the other drivers and the header-close
// hand-over live with the posting (U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Gravacao.cpp).

#include "purchasing/xmlimport/ImportacaoDocumentoXml.h"

#include "platform/ui/messages.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

namespace zorda::purchasing::xmlimport {

namespace {

std::optional<ImpressaoDanfe>& impressaoDanfe() {
  static std::optional<ImpressaoDanfe> impressao;
  return impressao;
}

}  // namespace

void RegistraImpressaoDanfe(std::optional<ImpressaoDanfe> impressao) { impressaoDanfe() = std::move(impressao); }

void ImportaDocumentoXmlConferido(ui::TComponent* owner, const DocumentoParaImportar& documento, const QString& especie,
                                  const std::function<double(const PartesDocumento&)>& confere) {
  auto* form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(owner);
  F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = form;
  try {
    form->CodigoEmpresa = documento.CodigoEmpresa;
    form->UfEmpresa = documento.UfEmpresa;
    form->nChaveAcesso = documento.Chave;
    form->XMLDocument1 = {documento.Xml, documento.Origem.isEmpty() ? documento.Chave : documento.Origem};
    form->ExecutaWS(especie);
    form->codigo_fornecedor = confere(PartesDocumento{form->CNPJEmitente, form->CNPJDestinatario});
    form->CodigoEmpresa = documento.CodigoEmpresa;
    form->nChaveAcesso = documento.Chave;
    form->nEspecie = especie;
    form->ShowModal();
  } catch (...) {
    form->Free();
    throw;
  }
  form->Free();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnPreviewClick(ui::TComponent*) {
  if (!impressaoDanfe())
    throw ui::Error(QStringLiteral("DANFE da chave %1: a conexão com o middleware de documentos eletrônicos da lista de notas de "
                                   "entrada não está disponível nesta tela.")
                        .arg(nChaveAcesso));
  (*impressaoDanfe())(CodigoEmpresa, nChaveAcesso);
}

}  // namespace zorda::purchasing::xmlimport
