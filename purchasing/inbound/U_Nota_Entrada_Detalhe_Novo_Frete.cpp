// The header's "Rateio de Frete" (the inbound invoices this freight invoice is apportioned over,
// linked through their dialog) and "Invoices" (the export invoices charged with parts of the
// invoice, edited in place and written as each row is posted or deleted).
#include "framework/C_PesquisaGlobal.h"
#include "platform/data/currency.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Frete_Novo.h"

#include <QHBoxLayout>
#include <cmath>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {

constexpr const char* kSequenciaFrete = "SELECT /*PRG #1754*/ ZORDA_MAT.SQ_FRETE_NOTA_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL ";
constexpr const char* kDataEntradaLigada =
    "SELECT /*PRG #1754*/ nota_entrada, data_entrada from zorda_mat.nota_entrada where sequencial_nota_entrada = "
    ":sequencial_nota_entrada ";
constexpr const char* kPesquisaInvoices =
    " SELECT /*PRG #1754*/ o.codigo_empresa \"Empresa\", i.id_invoice \"Código\", i.numero_invoice \"Número Invoice\", o.id_ordem_venda "
    "\"Ordem de Venda\", o.descricao \"Descrição\"    FROM zorda_ven.invoice i, zorda_ven.ordem_venda o WHERE i.Id_Ordem_Venda = "
    "O.Id_Ordem_Venda";
constexpr const char* kInvoice = R"(SELECT /*PRG #1754*/ I.ID_INVOICE, I.NUMERO_INVOICE, O.ID_ORDEM_VENDA, O.DESCRICAO, O.CODIGO_EMPRESA
FROM ZORDA_VEN.INVOICE I JOIN ZORDA_VEN.ORDEM_VENDA O ON O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA WHERE I.ID_INVOICE = :id_invoice)";
constexpr const char* kInvoiceRepetida = " select 1 \n"
                                         "   from zorda_mat.nota_entrada_invoice nei\n"
                                         "  WHERE nei.sequencial_nota_entrada = :sequencial_nota_entrada \n"
                                         "    and nei.id_invoice = :id_invoice \n"
                                         "    AND nei.id_nota_entrada_invoice <> :id_nota_entrada_invoice ";

QString dataTexto(const zorda::data::Field& f) { return f.isNull() ? QString() : f.asDateTime().toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::montaFrete() {
  const auto aba = [this](TTabSheet* tab, const char* nome, std::vector<TColumn> colunas, zorda::data::DataSource* ds, const char* adiciona,
                          const char* exclui, TSpeedButton*& bAdiciona, TSpeedButton*& bExclui) {
    auto* l = new QHBoxLayout(tab);
    auto* g = new TcxGridDBTableView(this, tab, QLatin1String(nome));
    g->setColumns(std::move(colunas));
    g->setDataSource(ds);
    l->addWidget(g, 1);
    auto* lb = new QVBoxLayout();
    bAdiciona = new TSpeedButton(this, tab, QLatin1String(adiciona), QStringLiteral("Adiciona registro "));
    bExclui = new TSpeedButton(this, tab, QLatin1String(exclui), QStringLiteral("Exclui registro "));
    for (TSpeedButton* b : {bAdiciona, bExclui}) {
      b->setHint(b->Caption());
      lb->addWidget(b);
    }
    lb->addStretch();
    l->addLayout(lb);
    return g;
  };
  std::vector<TColumn> frete{readOnlyColumn("ESPECIE", "Esp.", 40),          readOnlyColumn("NOTA_ENTRADA", "Nota Entrada", 80),
                             readOnlyColumn("SERIE", "Série", 40),           readOnlyColumn("CODIGO_FORNECEDOR", "Fornecedor", 70),
                             readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 260), readOnlyColumn("VALOR_TOTAL", "Valor", 100)};
  frete.back().DisplayFormat = QStringLiteral("###,###,##0.00");
  grdFreteNota = aba(TS_RateioFrete, "grdFreteNota", frete, &DS_Frete_Nota, "B_Adiciona_Nota", "B_Exclui_Nota", B_Adiciona_Nota, B_Exclui_Nota);
  grdFreteNota->ReadOnly = true;
  TColumn numero = readOnlyColumn("NUMERO_INVOICE", "Número Invoice", 120);
  numero.CellButton = true;
  TColumn valor = readOnlyColumn("VALOR", "Valor Despesa", 110);
  valor.ReadOnly = false;
  valor.Editable = true;
  valor.DisplayFormat = QStringLiteral("###,###,##0.00");
  cxGrid1DBTableView1 = aba(TS_Invoices, "cxGrid1DBTableView1",
                            {readOnlyColumn("CODIGO_EMPRESA", "Empresa", 60), numero, readOnlyColumn("ID_ORDEM_VENDA", "Ordem de Venda", 90),
                             readOnlyColumn("DESCRICAO", "Descrição", 240), valor},
                            &DS_NotaEntradaInvoice, "SpeedButton4", "SpeedButton6", SpeedButton4, SpeedButton6);
  cxGrid1DBTableView1->ReadOnly = false;
  cxGrid1DBTableView1->setFooterSummaries({{QStringLiteral("VALOR"), TSummaryKind::skSum, QStringLiteral("0.00")}});
  cxGrid1DBTableView1->OnCellButtonClick = [this](TComponent* s, int) { cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(s); };
  // F3 in the "Número Invoice" cell presses its button.
  cxGrid1DBTableView1->OnCellKeyDown = [this](TComponent* s, int coluna, int& tecla) {
    if (tecla == VK_F3 && coluna == cxGrid1DBTableView1->columnOfField(QStringLiteral("NUMERO_INVOICE"))) {
      tecla = 0;
      cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(s);
    }
  };
  const auto menu = [this](TcxGridDBTableView* g, const char* a, const char* e, TSpeedButton* ba, TSpeedButton* be, TMenuItem*& ma,
                           TMenuItem*& me) {
    auto* m = new TPopupMenu(this, g->objectName() + QStringLiteral("Popup"));
    ma = new TMenuItem(this, m, QLatin1String(a), QStringLiteral("Adiciona"), ShortCut(VK_INSERT));
    me = new TMenuItem(this, m, QLatin1String(e), QStringLiteral("Exclui"), ShortCut(VK_DELETE, Qt::ControlModifier));
    ma->OnClick = [ba](TComponent*) {
      if (ba->isEnabled())
        ba->Click();
    };
    me->OnClick = [be](TComponent*) {
      if (be->isEnabled())
        be->Click();
    };
    g->PopupMenu = m;
  };
  menu(grdFreteNota, "AdicionaFrete1", "ExcluiFrete1", B_Adiciona_Nota, B_Exclui_Nota, AdicionaFrete1, ExcluiFrete1);
  menu(cxGrid1DBTableView1, "AdicionaInvoice1", "ExcluiInvoice1", SpeedButton4, SpeedButton6, AdicionaInvoice1, ExcluiInvoice1);
  B_Adiciona_Nota->OnClick = [this](TComponent* s) { B_Adiciona_NotaClick(s); };
  B_Exclui_Nota->OnClick = [this](TComponent* s) { B_Exclui_NotaClick(s); };
  SpeedButton4->OnClick = [this](TComponent* s) { SpeedButton4Click(s); };
  SpeedButton6->OnClick = [this](TComponent* s) { SpeedButton6Click(s); };
  Q_Frete_Nota.afterInsert = [this](DataSet& d) { Q_Frete_NotaAfterInsert(d); };
  Q_Frete_Nota.beforePost = [this](DataSet& d) { Q_Frete_NotaBeforePost(d); };
  Q_Frete_Nota.afterOpen = [](DataSet& d) {
    d.fieldByName(QStringLiteral("VALOR_TOTAL")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
  };
  Q_NotaEntradaInvoice.afterInsert = [this](DataSet& d) { Q_NotaEntradaInvoiceAfterInsert(d); };
  Q_NotaEntradaInvoice.beforePost = [this](DataSet& d) { Q_NotaEntradaInvoiceBeforePost(d); };
  Q_NotaEntradaInvoice.afterPost = [this](DataSet& d) { Q_NotaEntradaInvoiceAfterPost(d); };
  Q_NotaEntradaInvoice.afterDelete = [this](DataSet& d) { Q_NotaEntradaInvoiceAfterDelete(d); };
  Q_NotaEntradaInvoice.afterOpen = [](DataSet& d) {
    d.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
  };
  Q_Invoice.setConnection(&zorda::framework::DataModule_Library->Database1);
  Q_Invoice.sql().setText(QString::fromUtf8(kInvoice));
}

// ---- freight apportionment

void TF_Nota_Entrada_Detalhe_Novo::B_Adiciona_NotaClick(TComponent*) {
  if (!B_Adiciona_Nota->isEnabled() || !F_Nota_Entrada_Frete_Novo)
    return;
  gravaNotaPrimeiro();
  const QVariant chave = campoNota("SEQUENCIAL_NOTA_ENTRADA").value();
  reabre(Q_Frete_Nota, "SEQUENCIAL_NOTA_ENTRADA", chave);
  zorda::data::Query* links = &Q_Frete_Nota;
  F_Nota_Entrada_Frete_Novo->MainTable = links;
  F_Nota_Entrada_Frete_Novo->NovoRegistro(links);
  reabre(Q_Frete_Nota, "SEQUENCIAL_NOTA_ENTRADA", chave);
}

void TF_Nota_Entrada_Detalhe_Novo::B_Exclui_NotaClick(TComponent*) {
  if (!B_Exclui_Nota->isEnabled() || !F_Nota_Entrada_Frete_Novo || !Q_Frete_Nota.isActive() || Q_Frete_Nota.isEmpty())
    return;
  zorda::data::Query* links = &Q_Frete_Nota;
  F_Nota_Entrada_Frete_Novo->MainTable = links;
  F_Nota_Entrada_Frete_Novo->ExcluiRegistro(links);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterInsert(DataSet& DataSet) {
  DataSet.fieldByName(QStringLiteral("SEQUENCIAL_FRETE_NOTA_ENTRADA"))
      .setValue(consulta::abre(kSequenciaFrete, {})->fieldByName(QStringLiteral("SEQUENCIAL")).value());
  DataSet.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_FRETE")).setValue(campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaBeforePost(DataSet& DataSet) {
  const zorda::data::Field& ligada = DataSet.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
  if (ligada.isNull()) {
    // Only a stored invoice of the supplier takes part of the freight.
    MessageDlg(QStringLiteral("Nota de entrada não encontrada para o fornecedor informado."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  auto q = consulta::abre(kDataEntradaLigada, {{"sequencial_nota_entrada", ligada.value()}});
  const zorda::data::Field& entradaFrete = campoNota("DATA_ENTRADA");
  const QString ligadaEm = q->isEmpty() ? QString() : dataTexto(q->fieldByName(QStringLiteral("DATA_ENTRADA")));
  if (ligadaEm == dataTexto(entradaFrete))
    return;
  const QString numero = q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("NOTA_ENTRADA")).asString();
  if (MessageDlg(QStringLiteral("A nota entrada ") + numero + QStringLiteral(" a qual irá fazer o rateio possui data entrada ") + ligadaEm +
                     QStringLiteral(" diferente da nota do frete ") + dataTexto(entradaFrete) + QStringLiteral(", deseja prosseguir ?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    Abort();
}

// ---- export invoices

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton4Click(TComponent*) {
  if (!SpeedButton4->isEnabled())
    return;
  gravaNotaPrimeiro();
  if (podeFocar(cxGrid1DBTableView1))
    cxGrid1DBTableView1->setFocus();
  if (!Q_NotaEntradaInvoice.isActive())
    reabre(Q_NotaEntradaInvoice, "SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
  Q_NotaEntradaInvoice.append();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton6Click(TComponent*) {
  if (!SpeedButton6->isEnabled() || !Q_NotaEntradaInvoice.isActive() || Q_NotaEntradaInvoice.isEmpty())
    return;
  gravaNotaPrimeiro();
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  Q_NotaEntradaInvoice.deleteRecord();
}

void TF_Nota_Entrada_Detalhe_Novo::cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(TComponent*) {
  if (!zorda::framework::F_PesquisaGlobal5 || !Q_NotaEntradaInvoice.isActive())
    return;
  const QVariant v =
      zorda::framework::F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaInvoices), 2, 3, 3, zorda::framework::pgWordSearch);
  if (!consulta::escolhido(v))
    return;
  zorda::data::Query& l = Q_NotaEntradaInvoice;
  if (l.state() != DataSetState::Edit && l.state() != DataSetState::Insert)
    l.edit();
  l.fieldByName(QStringLiteral("ID_INVOICE")).setValue(v);
  reabre(Q_Invoice, "id_invoice", v);
  for (const char* c : {"NUMERO_INVOICE", "ID_ORDEM_VENDA", "DESCRICAO", "CODIGO_EMPRESA"})
    l.fieldByName(QLatin1String(c)).setValue(Q_Invoice.isEmpty() ? QVariant() : Q_Invoice.fieldByName(QLatin1String(c)).value());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterInsert(DataSet& DataSet) {
  DataSet.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
  DataSet.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_INVOICE"))
      .setAsFloat(zorda::framework::ProximoSequencial(QStringLiteral("zorda_mat.sq_nota_entrada_invoice")));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceBeforePost(DataSet& DataSet) {
  if (!TS_Invoices->TabVisible())
    return;
  auto q = consulta::abre(kInvoiceRepetida,
                          {{"sequencial_nota_entrada", DataSet.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()},
                           {"id_invoice", DataSet.fieldByName(QStringLiteral("ID_INVOICE")).value()},
                           {"id_nota_entrada_invoice", DataSet.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_INVOICE")).value()}});
  if (q->isEmpty())
    return;
  MessageDlg(QStringLiteral("Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !"),
             TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  // A new row is dropped; a changed one returns to what is stored.
  DataSet.cancel();
  Abort();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterPost(DataSet&) {
  Q_NotaEntradaInvoice.applyUpdates();
  Q_NotaEntradaInvoice.commitUpdates();
  cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterDelete(DataSet&) {
  Q_NotaEntradaInvoice.applyUpdates();
  Q_NotaEntradaInvoice.commitUpdates();
  cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText();
}

double TF_Nota_Entrada_Detalhe_Novo::somaInvoicesNota() {
  return consulta::abre("SELECT /*PRG #1754*/ ROUND(NVL(SUM(VALOR), 0), 2) FROM ZORDA_MAT.NOTA_ENTRADA_INVOICE WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                        {{"NOTA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}})
      ->field(0)
      .asFloat();
}

void TF_Nota_Entrada_Detalhe_Novo::cxGrid1DBTableView1TcxGridDBDataControllerTcxDataSummaryFooterSummaryItems0GetText() {
  double soma = 0;
  zorda::data::Currency somaExata;
  if (Q_NotaEntradaInvoice.isActive()) {
    const int atual = Q_NotaEntradaInvoice.recNo();
    for (Q_NotaEntradaInvoice.first(); !Q_NotaEntradaInvoice.eof(); Q_NotaEntradaInvoice.next())
      somaExata += Q_NotaEntradaInvoice.fieldByName(QStringLiteral("VALOR")).asCurrency();
    if (atual > 0)
      Q_NotaEntradaInvoice.setRecNo(atual);
  }
  somaExata = somaExata.rounded(2, zorda::data::Currency::Rounding::HalfUp);
  soma = somaExata.toDouble();
  valor_total_invoice = soma;
  // Amounts are compared in cents, exactly.
  if (somaExata > zorda::data::Currency() && somaExata > campoNota("VALOR_TOTAL").asCurrency().rounded(2, zorda::data::Currency::Rounding::HalfUp)) {
    MessageDlg(QStringLiteral("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! "), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    if (podeFocar(cxGrid1DBTableView1))
      cxGrid1DBTableView1->setFocus();
  }
}

}  // namespace zorda::purchasing::inbound
