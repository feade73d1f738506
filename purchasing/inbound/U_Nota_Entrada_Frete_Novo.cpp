/*
 * Edits one row of the header editor's Q_Frete_Nota, which links a freight invoice to an invoice
 * of a supplier. The user types or searches the supplier and the invoice number. On saving, Grava
 * first has ObtemSequencialNota turn that number into SEQUENCIAL_NOTA_ENTRADA and then lets the
 * base class store the row. The company always comes from the header's own record. The searches
 * need F_PesquisaGlobal2 and are skipped when it is absent.
 */
#include "purchasing/inbound/U_Nota_Entrada_Frete_Novo.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/rotinas/ErroRotina.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QGridLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSetState;

LibraryGlobal<TF_Nota_Entrada_Frete_Novo> F_Nota_Entrada_Frete_Novo;

namespace {

constexpr const char* kPesquisaFornecedor =
    R"(SELECT razao_social "Razão Social", codigo_fornecedor "Código", cgc "CGC", nome_fantasia "Fantasia" FROM ZORDA_MAT.Fornecedor)";
constexpr const char* kPesquisaNotas = R"(SELECT /*PRG #1754*/ nota_entrada "Nota Entrada", serie "Série", especie "Espécie",
  data_entrada "Data Entrada" FROM ZORDA_MAT.Nota_Entrada
WHERE codigo_fornecedor = :FORNECEDOR AND codigo_empresa = :EMPRESA ORDER BY data_emissao DESC)";
// Series and species are not part of the condition, so one number can return several invoices.
// ObtemSequencialNota handles none, one and many separately.
constexpr const char* kNotasDoNumero = "SELECT sequencial_nota_entrada FROM ZORDA_MAT.Nota_Entrada \n"
                                       "WHERE nota_entrada = :nota \n"
                                       "  AND codigo_fornecedor = :fornecedor \n"
                                       "  AND codigo_empresa = :empresa";
// Its sixth column is the sequential, and the call passes 6 and stores the result as the
// sequential. The other two searches agree in the same way, with 2 for the supplier code and 1 for
// the invoice number, so check the calls before reordering the columns.
constexpr const char* kEscolheNota = R"(SELECT /*PRG #1754*/ nota_entrada "Nota Entrada", serie "Série", especie "Espécie",
  data_entrada "Data Entrada", data_emissao "Data Emissão", sequencial_nota_entrada "Sequencial" FROM ZORDA_MAT.Nota_Entrada
WHERE nota_entrada = :NOTA AND codigo_fornecedor = :FORNECEDOR AND codigo_empresa = :EMPRESA ORDER BY data_emissao DESC)";

}  // namespace

// The header editor may not be null: its query is bound here, and its company is read later by the
// invoice search and by the save.
TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Entrada_Frete_Novo")), cabecalho_(cabecalho) {
  setCaption(QStringLiteral("Rateio de Frete"));
  resize(520, 160);
  DS_Frete.setDataSet(&cabecalho_->Q_Frete_Nota);
  auto* g = new QGridLayout(ClientArea);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblFornecedor"), QStringLiteral("Fornecedor")), 0, 0);
  DBEdit1 = new TDBEdit(this, ClientArea, QStringLiteral("DBEdit1"));
  DBEdit1->setDataSource(&DS_Frete);
  DBEdit1->setDataField(QStringLiteral("CODIGO_FORNECEDOR"));
  g->addWidget(DBEdit1, 0, 1);
  b_fornecedor = new TSpeedButton(this, ClientArea, QStringLiteral("b_fornecedor"), QStringLiteral("..."));
  g->addWidget(b_fornecedor, 0, 2);
  DBTextRazaoSocial = new TDBText(this, ClientArea, QStringLiteral("DBTextRazaoSocial"));
  DBTextRazaoSocial->setDataSource(&DS_Frete);
  DBTextRazaoSocial->setDataField(QStringLiteral("RAZAO_SOCIAL"));
  DBTextRazaoSocial->setStyleSheet(QStringLiteral("color: navy; font-weight: bold"));
  g->addWidget(DBTextRazaoSocial, 0, 3);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblNota"), QStringLiteral("Nota Entrada")), 1, 0);
  DBEdtNota = new TDBEdit(this, ClientArea, QStringLiteral("DBEdtNota"));
  DBEdtNota->setDataSource(&DS_Frete);
  DBEdtNota->setDataField(QStringLiteral("NOTA_ENTRADA"));
  g->addWidget(DBEdtNota, 1, 1);
  b_Nota = new TSpeedButton(this, ClientArea, QStringLiteral("b_Nota"), QStringLiteral("..."));
  b_Nota->setEnabled(false);
  g->addWidget(b_Nota, 1, 2);
  FirstTabField = DBEdit1;
  b_fornecedor->OnClick = [this](TComponent* s) { b_fornecedorClick(s); };
  b_Nota->OnClick = [this](TComponent* s) { b_NotaClick(s); };
  DBEdit1->OnExit = [this](TComponent* s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    if (tecla == 114)
      b_fornecedor->Click();
  };
}

// The invoice search is switched off at each showing, even for a row that already has a supplier.
// The focus starts in the supplier field, and leaving it runs DBEdit1Exit, which switches the
// search on if a code is there.
void TF_Nota_Entrada_Frete_Novo::FormShow(TComponent* Sender) {
  if (DBEdit1->isEnabled() && DBEdit1->isVisible())
    DBEdit1->setFocus();
  b_Nota->setEnabled(false);
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Nota_Entrada_Frete_Novo::b_fornecedorClick(TComponent*) {
  if (DBEdit1->isEnabled() && DBEdit1->isVisible())
    DBEdit1->setFocus();
  if (!zorda::framework::F_PesquisaGlobal2 || !MainTable)
    return;
  const QVariant v =
      zorda::framework::F_PesquisaGlobal2->Open(QString::fromUtf8(kPesquisaFornecedor), 2, 1, 1, zorda::framework::pgWordSearch);
  if (!consulta::escolhido(v))
    return;
  // The row must be in edit or insert before a field is written, and it is put there only once
  // something was chosen. A cancelled search leaves the row untouched.
  if (MainTable->state() != DataSetState::Edit && MainTable->state() != DataSetState::Insert)
    MainTable->edit();
  MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(v);
  // The code was written without the user leaving the field, so the exit handler is called by hand
  // to bring the name and the invoice button up to date.
  DBEdit1Exit(DBEdit1);
}

// Looks the name up only while the row is being changed; in browse it just sets the button. An
// empty or unknown code leaves nome invalid, which clears the name of the supplier shown before.
// The button depends on there being some text, not on the supplier being found.
void TF_Nota_Entrada_Frete_Novo::DBEdit1Exit(TComponent*) {
  if (!MainTable || !MainTable->isActive())
    return;
  const QString codigo = DBEdit1->Text().trimmed();
  if (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert) {
    QVariant nome;
    if (!codigo.isEmpty()) {
      auto q = consulta::abre("SELECT /*PRG #1754*/ Razao_Social FROM ZORDA_MAT.Fornecedor WHERE codigo_fornecedor = :CODIGO",
                              {{"CODIGO", codigo}});
      if (!q->isEmpty())
        nome = q->field(0).value();
    }
    MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(nome);
  }
  b_Nota->setEnabled(!codigo.isEmpty());
}

// Offers the supplier's invoices in the header's company, latest emission first. Only the number
// is stored here, so if two invoices share it, the save still asks which one is meant.
void TF_Nota_Entrada_Frete_Novo::b_NotaClick(TComponent*) {
  if (DBEdtNota->isEnabled() && DBEdtNota->isVisible())
    DBEdtNota->setFocus();
  if (!zorda::framework::F_PesquisaGlobal2 || !MainTable)
    return;
  const QVariant v = zorda::framework::F_PesquisaGlobal2->Open(
      QString::fromUtf8(kPesquisaNotas),
      zorda::framework::ValoresPesquisa{
          {QStringLiteral("FORNECEDOR"), MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value()},
          {QStringLiteral("EMPRESA"), cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}},
      1, 2, 1, zorda::framework::pgWordSearch);
  if (!consulta::escolhido(v))
    return;
  if (MainTable->state() != DataSetState::Edit && MainTable->state() != DataSetState::Insert)
    MainTable->edit();
  MainTable->fieldByName(QStringLiteral("NOTA_ENTRADA")).setValue(v);
}

// Takes the number from the edit's text and matches it within the supplier and the company. With
// one match, its sequential goes straight into the row; with two, say number 1234 in two series,
// the user picks from a list that also shows series, species and dates.
void TF_Nota_Entrada_Frete_Novo::ObtemSequencialNota() {
  if (!MainTable || (MainTable->state() != DataSetState::Edit && MainTable->state() != DataSetState::Insert))
    return;
  const QString texto = DBEdtNota->Text().trimmed();
  // An empty text fails the conversion just as "12a" does, so a row without an invoice number is
  // reported here.
  bool ok = false;
  const qlonglong numero = texto.toLongLong(&ok);
  if (!ok)
    zorda::rotinas::erroConversaoInteiro(texto);
  const QVariant fornecedor = MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
  const QVariant empresa = cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
  auto q = consulta::abre(kNotasDoNumero, {{"nota", numero}, {"fornecedor", fornecedor}, {"empresa", empresa}});
  int linhas = 0;
  for (q->first(); !q->eof(); q->next())
    ++linhas;
  // Counting went past the last row; the single match is read from the first one below.
  q->first();
  if (linhas == 0) {
    // A link must name a stored invoice of the supplier in the freight invoice's company.
    MessageDlg(QStringLiteral("Nota de entrada não encontrada para o fornecedor informado."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // Abort unwinds out of Grava as well, so the base class does not store the row.
    Abort();
  }
  if (linhas == 1) {
    MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(q->field(0).value());
    return;
  }
  MessageBox(QStringLiteral("Existe  mais de uma Nota de Entrada com o Número ") + texto +
                 QStringLiteral(" cadastrada para este Fornecedor") + QLatin1Char('\r') +
                 QStringLiteral("Por favor clique em OK e selecione a Nota desejada"),
             QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
  if (!zorda::framework::F_PesquisaGlobal2)
    return;
  const QVariant v = zorda::framework::F_PesquisaGlobal2->Open(
      QString::fromUtf8(kEscolheNota),
      zorda::framework::ValoresPesquisa{{QStringLiteral("NOTA"), numero}, {QStringLiteral("FORNECEDOR"), fornecedor},
                                        {QStringLiteral("EMPRESA"), empresa}},
      6, 2, 1, zorda::framework::pgWordSearch);
  if (consulta::escolhido(v))
    MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(v);
}

// The sequential has to be in the row before the base class writes it. An exception from the
// lookup therefore also stops the save.
void TF_Nota_Entrada_Frete_Novo::Grava() {
  ObtemSequencialNota();
  TF_DetailGrid2::Grava();
}

}  // namespace zorda::purchasing::inbound
