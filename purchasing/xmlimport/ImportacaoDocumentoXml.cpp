// The driver with the caller's checks and the DANFE hand-over; the other drivers and the header-close
// hand-over live with the posting (U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Gravacao.cpp).

#include "purchasing/xmlimport/ImportacaoDocumentoXml.h"

#include "platform/ui/messages.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

namespace zorda::purchasing::xmlimport {

namespace {

// One slot for the whole process, empty until something registers. Being a function-local static,
// it is built on first use, so a registration does not depend on the order in which static objects
// start.
std::optional<ImpressaoDanfe>& impressaoDanfe() {
  static std::optional<ImpressaoDanfe> impressao;
  return impressao;
}

// The document handed to a form of either generation: company, state, key and the XML.
template <class Form>
void carrega(Form* form, const DocumentoParaImportar& documento) {
  form->CodigoEmpresa = documento.CodigoEmpresa;
  form->UfEmpresa = documento.UfEmpresa;
  form->nChaveAcesso = documento.Chave;
  // The second value names the document in the reader's messages. It must not be blank there, so a
  // document without Origem goes by its key.
  form->XMLDocument1 = {documento.Xml, documento.Origem.isEmpty() ? documento.Chave : documento.Origem};
}

}  // namespace

// Pass an empty optional to clear the slot, not an empty function: the users of the slot test the
// optional. A second registration replaces the first, and nothing restores the earlier one.
void RegistraImpressaoDanfe(std::optional<ImpressaoDanfe> impressao) { impressaoDanfe() = std::move(impressao); }

void ImportaDocumentoXmlConferido(ui::TComponent* owner, const DocumentoParaImportar& documento, const QString& especie,
                                  const std::function<double(const PartesDocumento&)>& confere) {
  auto* form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(owner);
  F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = form;
  try {
    carrega(form, documento);
    form->ExecutaWS(especie);
    // The parties exist only once ExecutaWS has read the XML, so the checks cannot run earlier. If
    // `confere` raises, the catch below frees the form before ShowModal is reached.
    form->codigo_fornecedor = confere(PartesDocumento{form->CNPJEmitente, form->CNPJDestinatario});
    // Company and key were already set by carrega. Setting them again makes the form open with the
    // driver's values, whatever the read or the checks left there.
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

// Same frame as generation 3, but company, kind and key are in place before `confere` runs, and
// the supplier code is the last field set.
void ImportaDocumentoXmlGeracao2Conferido(ui::TComponent* owner, const DocumentoParaImportar& documento, const QString& especie,
                                          const std::function<double(const PartesDocumento&)>& confere) {
  auto* form = new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(owner);
  F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = form;
  try {
    carrega(form, documento);
    form->ExecutaWS(especie);
    form->CodigoEmpresa = documento.CodigoEmpresa;
    form->nEspecie = especie;
    form->nChaveAcesso = documento.Chave;
    form->codigo_fornecedor = confere(PartesDocumento{form->CNPJEmitente, form->CNPJDestinatario});
    form->ShowModal();
  } catch (...) {
    form->Free();
    throw;
  }
  form->Free();
}

namespace {

// Takes over the form: it is freed whether the read succeeds or raises, so the caller must not
// touch the pointer afterwards.
template <class Form>
void leCom(Form* form, const DocumentoParaImportar& documento, const QString& especie) {
  try {
    carrega(form, documento);
    form->ExecutaWS(especie);
  } catch (...) {
    form->Free();
    throw;
  }
  form->Free();
}

}  // namespace

void LeDocumentoXml(ui::TComponent* owner, const DocumentoParaImportar& documento, const QString& especie, int geracao) {
  // Only 2 selects the older form; any other number, 1 included, is read by generation 3.
  if (geracao == 2) {
    leCom(new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(owner), documento, especie);
  } else {
    // Read unattended: what the form would show is raised.
    auto* form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(owner);
    // Has to be set before leCom, which does the reading and then frees the form.
    form->ImportacaoMultiCTe = true;
    leCom(form, documento, especie);
  }
}

double ImportaMultiCTeGeracao2(ui::TComponent* owner, const DocumentoParaImportar& documento, double categoria) {
  auto* form = new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(owner);
  F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = form;
  double nota = 0;
  try {
    carrega(form, documento);
    form->nEspecie = QStringLiteral("CTE");
    form->ExecutaWS(QStringLiteral("CTE"));
    // Called by hand because no ShowModal follows. Dates and category are filled after it, so they
    // replace whatever it puts in those editors.
    form->FormShow(form);
    if (documento.DataEmissao.isValid()) {
      form->edt_DataEmi->setDate(documento.DataEmissao);
      form->edt_DataEmiVazia = false;
    }
    // An emission on the 5th without an entry date enters on the 5th; with an entry date of the
    // 8th, on the 8th. With neither, the editor keeps what FormShow left.
    const QDate entrada = documento.DataEntrada.isValid() ? documento.DataEntrada : documento.DataEmissao;
    if (entrada.isValid()) {
      form->edt_Data->setDate(entrada);
      if (form->edt_Data->OnChange) form->edt_Data->OnChange(form->edt_Data);
    }
    form->edt_CategoriaEntrada->setValue(categoria);
    // Stands in for the user leaving the category field, so it belongs after setValue and before
    // the posting click.
    form->edt_CategoriaEntradaExit();
    form->B_GravaClick(form->B_Grava);
    // Copied out now because the number lives in the form, which is freed below.
    nota = form->SequencialNotaEntrada;
  } catch (...) {
    form->Free();
    throw;
  }
  form->Free();
  return nota;
}

namespace {

// Step 1 of every generation-1 driver: the form created, the document loaded and read.
TF_Nota_Entrada_DE_PARA_Produtos* formGeracao1(ui::TComponent* owner, const DocumentoParaImportar& documento,
                                               const OrigemGeracao1& origem) {
  // The caller owns the returned form and must free it. When the read raises, it has already been
  // freed here and no pointer gets out.
  auto* form = new TF_Nota_Entrada_DE_PARA_Produtos(owner);
  try {
    // The form works on its own copy, filled before ExecutaWS because the document kind in it
    // decides how the XML is read. What the form writes there does not reach the caller's `origem`
    // by itself.
    form->Origem = origem;
    // Without the source's own DANFE connection, the inbound list's.
    if (!form->Origem.Danfe && impressaoDanfe()) form->Origem.Danfe = *impressaoDanfe();
    // carrega is not used here: this generation takes company and key from Origem, so only the XML
    // is left to hand over.
    form->XMLDocument1 = {documento.Xml, documento.Origem.isEmpty() ? documento.Chave : documento.Origem};
    form->ExecutaWS();
  } catch (...) {
    form->Free();
    throw;
  }
  return form;
}

}  // namespace

void ImportaDocumentoXmlGeracao1(ui::TComponent* owner, const DocumentoParaImportar& documento, OrigemGeracao1& origem,
                                 const std::function<double(const PartesDocumento&)>& confere) {
  TF_Nota_Entrada_DE_PARA_Produtos* form = formGeracao1(owner, documento, origem);
  try {
    // Copied back before `confere`, so that a check looking at `origem` finds the recipient, and
    // the caller keeps it even when the check raises.
    origem.CNPJDestinatario = form->Origem.CNPJDestinatario;
    form->codigo_fornecedor = confere(PartesDocumento{form->CNPJEmitente, form->Origem.CNPJDestinatario});
    form->ShowModal();
  } catch (...) {
    form->Free();
    throw;
  }
  form->Free();
}

double ImportaMultiCTeGeracao1(ui::TComponent* owner, const DocumentoParaImportar& documento, double categoria) {
  // Conexao, Danfe and LimpaChaveAcesso stay unset: the posting uses the library's default
  // connection, and formGeracao1 supplies the list's DANFE if one is registered.
  OrigemGeracao1 origem;
  origem.CodigoEmpresa = documento.CodigoEmpresa;
  origem.TipoDocumento = 1;
  origem.ChaveAcesso = documento.Chave;
  TF_Nota_Entrada_DE_PARA_Produtos* form = formGeracao1(owner, documento, origem);
  double nota = 0;
  try {
    form->FormShow(form);
    // Without a given emission date, the one on the form after FormShow is used. It also serves as
    // the entry date when DataEntrada is missing, so here, unlike in generation 2, the entry date
    // is set on every run.
    const QDate emissao = documento.DataEmissao.isValid() ? documento.DataEmissao : form->edt_DataEmi->Date();
    form->edt_DataEmi->setDate(emissao);
    form->edt_DataEmiVazia = false;
    form->edt_Data->setDate(documento.DataEntrada.isValid() ? documento.DataEntrada : emissao);
    form->edt_DataVazia = false;
    form->edt_CategoriaEntrada->setValue(categoria);
    form->edt_CategoriaEntradaExit();
    form->B_GravaClick(form->B_Grava);
    nota = form->SequencialNotaEntrada;
  } catch (...) {
    form->Free();
    throw;
  }
  form->Free();
  return nota;
}

namespace {

void imprimeDanfe(double empresa, const QString& chave) {
  // Serves the buttons of generations 2 and 3, which have no DANFE source of their own. The error
  // carries the key so the user can tell which document was refused.
  if (!impressaoDanfe())
    throw ui::Error(QStringLiteral("DANFE da chave %1: a conexão com o middleware de documentos eletrônicos da lista de notas de "
                                   "entrada não está disponível nesta tela.")
                        .arg(chave));
  (*impressaoDanfe())(empresa, chave);
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnPreviewClick(ui::TComponent*) { imprimeDanfe(CodigoEmpresa, nChaveAcesso); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::btnPreviewClick(ui::TComponent*) { imprimeDanfe(CodigoEmpresa, nChaveAcesso); }

}  // namespace zorda::purchasing::xmlimport
