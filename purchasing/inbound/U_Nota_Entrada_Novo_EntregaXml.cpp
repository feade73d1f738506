// The list's side of the supplier-XML import's hand-over: while the list exists, an imported invoice
// is closed through the header editor's close-and-check on the list's own record buffer, and then
// shown in the header editor; an invoice its posting leaves open is shown through the list's change
// action, the list positioned on it.

#include "framework/U_ZORDA.h"
#include "purchasing/inbound/NotaEntradaGlobais.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo_sql.h"
#include "purchasing/xmlimport/EntregaNotaImportada.h"

namespace zorda::purchasing::inbound {

void TF_Nota_Entrada_Novo::registraEntregaImportacao() {
  xmlimport::RegistraEntregaNotaImportada(xmlimport::EntregaNotaImportada{
      [this](double nota, bool multiCte) { fechaNotaImportada(nota, multiCte); },
      [this](double nota) { abreNotaImportada(nota); }, [this](double nota) { alteraNotaImportada(nota); },
      [this](const QString& numeroTitulo) { v_numero_titulo = numeroTitulo; },
      [this](double nota) { custoUnitarioNotaImportada(nota, false); }, [this] { listaEmpresaAtualNotaImportada(); },
      [this](double nota) { custoUnitarioNotaImportada(nota, true); }});
}

void TF_Nota_Entrada_Novo::listaEmpresaAtualNotaImportada() {
  if (!telaChamadaNotaEntrada)
    return;
  const double empresa = zorda::framework::RetornaEmpresa().toDouble();
  Q_Empresa.close();
  Q_Empresa.sql().setText(QString::fromUtf8(sql::kEmpresaAtual));
  Q_Empresa.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  Q_Empresa.open();
  FormShow(this);
  Q_Nota_Entrada.close();
  Q_Nota_Entrada.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  Q_Nota_Entrada.open();
}

void TF_Nota_Entrada_Novo::posicionaNotaImportada(double nota) {
  auto empresa = zorda::framework::novaQuery(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"));
  empresa->paramByName(QStringLiteral("NOTA")).setAsFloat(nota);
  empresa->open();
  // The list on the one invoice, whatever its situation and date.
  Q_Nota_Entrada.close();
  const QString texto = textoComBlocos(SQLOriginalNotaEntrada, 0, false);
  if (Q_Nota_Entrada.sql().text() != texto)
    Q_Nota_Entrada.sql().setText(texto);
  Q_Nota_Entrada.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(1);
  for (const char* s : {"ABERTA", "DIVERGENTE", "FECHADA", "ADVERTENCIA", "CANCELADA", "DENEGADA"})
    Q_Nota_Entrada.paramByName(QLatin1String(s)).setAsString(QStringLiteral("S"));
  Q_Nota_Entrada.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
  Q_Nota_Entrada.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa->isEmpty() ? QVariant(0) : empresa->field(0).value());
  Q_Nota_Entrada.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(nota);
  Q_Nota_Entrada.open();
}

void TF_Nota_Entrada_Novo::fechaNotaImportada(double nota, bool multiCte) {
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
  if (!d)
    return;
  // Nobody looks at the list or the header editor while the close runs: their controls and grids
  // hear the close's many reopenings and posts once, when it ends.
  zorda::data::DataSet* const calados[] = {&Q_Nota_Entrada, &d->Q_Item_Entrada};
  for (zorda::data::DataSet* c : calados)
    c->disableControls();
  const auto fala = [&calados] {
    for (zorda::data::DataSet* c : calados)
      c->enableControls();
  };
  d->SequenceNotaEntradaImportacao = nota;
  // The header's close reads the import through its own flags for the length of the close.
  const bool multiAntes = ImportacaoMultiCTe();
  try {
    posicionaNotaImportada(nota);
    d->MainTable = &Q_Nota_Entrada;
    // The editor's close button stands for the new invoice (open: it closes), not for the last invoice
    // the editor closed: an import after another would otherwise reopen its invoice.
    d->mostraAcaoFechamentoDaSituacao();
    setImportandoXML(xmlimport::NotaImportadaXML());
    setImportacaoMultiCTe(multiCte);
    d->b_conferir_notaClick(d->b_conferir_nota);
  } catch (...) {
    setImportacaoMultiCTe(multiAntes);
    fala();
    throw;
  }
  setImportacaoMultiCTe(multiAntes);
  fala();
}

void TF_Nota_Entrada_Novo::abreNotaImportada(double nota) {
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
  if (!d || !Q_Nota_Entrada.isActive() || !Q_Nota_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota))
    return;
  zorda::data::Query* q = &Q_Nota_Entrada;
  d->AlteraRegistro(q);
  // The list's next search lists every invoice of its criteria again.
  Q_Nota_Entrada.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).clear();
}

void TF_Nota_Entrada_Novo::alteraNotaImportada(double nota) {
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
  if (!d)
    return;
  d->SequenceNotaEntradaImportacao = nota;
  posicionaNotaImportada(nota);
  if (!Q_Nota_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota))
    return;
  // The list's next search lists every invoice of its criteria again, also when the editor raises.
  struct Esquece {
    zorda::data::Query& q;
    ~Esquece() { q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).clear(); }
  } esquece{Q_Nota_Entrada};
  B_AlteraClick(this);
}

void TF_Nota_Entrada_Novo::custoUnitarioNotaImportada(double nota, bool semClasse) {
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
  if (!d)
    return;
  // The imports' form for the whole walk, also in the recomputation of each row's post.
  struct Forma {
    TF_Nota_Entrada_Detalhe_Novo* d;
    bool antes;
    ~Forma() { d->custoUnitarioSemClasse = antes; }
  } forma{d, d->custoUnitarioSemClasse};
  d->custoUnitarioSemClasse = semClasse;
  // The header stands on the invoice before its items open: their scroll reads the header's row.
  posicionaNotaImportada(nota);
  d->MainTable = &Q_Nota_Entrada;
  zorda::data::Query& itens = d->Q_Item_Entrada;
  itens.close();
  itens.paramByName(QStringLiteral("sequencial_nota_entrada")).setAsFloat(nota);
  itens.open();
  d->solicita_boletim_ocorrencia = 0;
  if (itens.isEmpty())
    return;
  for (itens.first(); !itens.eof(); itens.next()) {
    if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo)
      e->MainTable = &itens;
    d->MainTable = &Q_Nota_Entrada;
    itens.edit();
    try {
      d->recalculaValorUnitarioItem();
      itens.post();
    } catch (...) {
      if (itens.state() != zorda::data::DataSetState::Browse)
        itens.cancel();
      throw;
    }
  }
}

}  // namespace zorda::purchasing::inbound
