/*
 * Tells the user which tax rules (ICMS, IPI, PIS/COFINS) were not found for an invoice item, with
 * the values that identify the case. The constructor builds all groups over the caller's two
 * datasets; ChamaTela then shows only the groups whose rule is missing, fills the decoded texts
 * and blocks until the dialog is closed. Fields bound to a dataset follow it by themselves, while
 * the three plain edits hold codes turned into words and have to be filled on each call.
 */
#include "purchasing/inbound/U_MsgRegraNaoLocalizada.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

namespace {

const QString kSomenteLeitura = QStringLiteral("background-color: #f0f0f0");

}  // namespace

// The dialog does not own the two queries; both have to outlive it, since the data sources and
// nota_ keep pointing at them.
TF_MsgRegraNaoLocalizada::TF_MsgRegraNaoLocalizada(TComponent* owner, zorda::data::Query* nota, zorda::data::Query* item)
    : TForm(owner, QStringLiteral("F_MsgRegraNaoLocalizada")), DS_Nota(nota), DS_Item(item), nota_(nota) {
  setCaption(QStringLiteral("ATENÇÃO"));
  auto* raiz = new QVBoxLayout(this);
  pnlTopo = new TPanel(this, this, QStringLiteral("pnlTopo"));
  raiz->addWidget(pnlTopo);
  auto* lt = new QVBoxLayout(pnlTopo);
  lblMensagem = new TLabel(this, pnlTopo, QStringLiteral("lblMensagem"),
                           QStringLiteral("Não foram localizadas todas as Regras de Impostos necessárias para realizar a entrada desse produto."));
  lblMensagem->setWordWrap(true);
  lt->addWidget(lblMensagem);
  // One counter numbers the labels of both helpers below, which keeps component names unique. The
  // five item rows take 1 to 5 and the three bound PIS/COFINS rows 6 to 8; "Enquadramento" then
  // uses lbl9 for its label only, so the next bound edit is DBEditRegra10.
  int n = 0;
  // Every group gets its grid layout here; mostra and texto cast the layout to QGridLayout without
  // a check and depend on that.
  const auto grupo = [&](const char* nome, const char* titulo) {
    auto* g = new TGroupBox(this, this, QLatin1String(nome), QString::fromUtf8(titulo));
    new QGridLayout(g);
    raiz->addWidget(g);
    return g;
  };
  const auto mostra = [&](TGroupBox* g, int linha, const char* rotulo, zorda::data::DataSource* ds, const char* campo) {
    auto* l = static_cast<QGridLayout*>(g->layout());
    l->addWidget(new TLabel(this, g, QStringLiteral("lbl%1").arg(++n), QString::fromUtf8(rotulo)), linha, 0);
    auto* e = new TDBEdit(this, g, QStringLiteral("DBEditRegra%1").arg(n));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    e->setReadOnly(true);
    e->setStyleSheet(kSomenteLeitura);
    l->addWidget(e, linha, 1);
    return e;
  };
  // Unlike mostra, this edit has no data source, because the dataset holds a number and the user
  // should see its meaning.
  const auto texto = [&](TGroupBox* g, int linha, const char* nome, const char* rotulo) {
    auto* l = static_cast<QGridLayout*>(g->layout());
    l->addWidget(new TLabel(this, g, QStringLiteral("lbl%1").arg(++n), QString::fromUtf8(rotulo)), linha, 0);
    auto* e = new TEdit(this, g, QLatin1String(nome));
    e->setReadOnly(true);
    e->setStyleSheet(kSomenteLeitura);
    l->addWidget(e, linha, 1);
    return e;
  };
  gbItem = grupo("gbItem", " Ítem da Nota Entrada ");
  mostra(gbItem, 0, "Material", &DS_Item, "CODIGO_MATERIAL");
  mostra(gbItem, 1, "Descrição", &DS_Item, "NOME_MATERIAL");
  mostra(gbItem, 2, "Categoria", &DS_Nota, "SEQUENCIAL_CATEGORIA_ENTRADA");
  mostra(gbItem, 3, "Nome Categoria", &DS_Nota, "NOME_CATEGORIA");
  mostra(gbItem, 4, "Data Entrada", &DS_Nota, "DATA_ENTRADA");
  gbPISCOFINS = grupo("gbPISCOFINS", " Regra de PIS/COFINS não localizada ");
  mostra(gbPISCOFINS, 0, "Fornecedor", &DS_Nota, "CODIGO_FORNECEDOR");
  mostra(gbPISCOFINS, 1, "Razão Social", &DS_Nota, "RAZAO_SOCIAL_FORNECEDOR");
  mostra(gbPISCOFINS, 2, "NCM", &DS_Item, "CODIGO_NCM");
  DBEdit15 = texto(gbPISCOFINS, 3, "DBEdit15", "Enquadramento");
  gbICMS = grupo("gbICMS", " Regra de ICMS não localizada ");
  mostra(gbICMS, 0, "UF Origem", &DS_Nota, "UF_CLIENTE_FORNECEDOR");
  mostra(gbICMS, 1, "UF Destino", &DS_Nota, "UF_EMPRESA");
  DBEdit6 = texto(gbICMS, 2, "DBEdit6", "Natureza Estabelecimento");
  DBEdit7 = texto(gbICMS, 3, "DBEdit7", "Enquadramento");
  mostra(gbICMS, 4, "NCM", &DS_Item, "CODIGO_NCM");
  gbIPI = grupo("gbIPI", " Regra de IPI não localizada ");
  mostra(gbIPI, 0, "Fornecedor", &DS_Nota, "CODIGO_FORNECEDOR");
  mostra(gbIPI, 1, "Razão Social", &DS_Nota, "RAZAO_SOCIAL_FORNECEDOR");
  mostra(gbIPI, 2, "NCM", &DS_Item, "CODIGO_NCM");
  pnlRodape = new TPanel(this, this, QStringLiteral("pnlRodape"));
  raiz->addWidget(pnlRodape);
  auto* lr = new QHBoxLayout(pnlRodape);
  lr->addStretch(1);
  btnOK = new TButton(this, pnlRodape, QStringLiteral("btnOK"), QStringLiteral("OK"));
  // Closing is the only outcome: the dialog informs and returns no choice to the caller.
  btnOK->OnClick = [this](TComponent*) { Close(); };
  lr->addWidget(btnOK);
  resize(520, 560);
}

// Code 3 gives "Operador Logístico"; 0, which ChamaTela passes for a null or absent field, and
// unlisted codes give an empty text.
QString TF_MsgRegraNaoLocalizada::TextoNatureza(int natureza) {
  switch (natureza) {
    case 1: return QStringLiteral("Distribuidor");
    case 2: return QStringLiteral("Fabricante");
    case 3: return QStringLiteral("Operador Logístico");
    case 4: return QStringLiteral("Importador");
    default: return QString();
  }
}

QString TF_MsgRegraNaoLocalizada::TextoEnquadramento(int enquadramento) {
  switch (enquadramento) {
    case 1: return QStringLiteral("Consumidor");
    case 2: return QStringLiteral("Simples Nacional");
    default: return QString();
  }
}

void TF_MsgRegraNaoLocalizada::ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS) {
  // 1. Each group shown takes its own height off the dialog, the panels and a margin back.
  int altura = height();
  for (auto [grupo, falta] : {std::pair{gbICMS, FaltaICMS}, std::pair{gbIPI, FaltaIPI}, std::pair{gbPISCOFINS, FaltaPISCOFINS}}) {
    // Visibility is set both ways, so a group shown by an earlier call disappears when its rule is
    // not missing this time.
    grupo->setVisible(falta);
    if (falta) altura = altura - grupo->sizeHint().height() + 20 + pnlTopo->sizeHint().height() + pnlRodape->sizeHint().height();
  }
  // 2, 3.
  const auto inteiro = [this](const char* c) {
    // findField lets a dataset without the column pass as 0, as do a null value and a null
    // dataset. The cast drops decimals, so a stored 2 arrives as 2 and reads "Simples Nacional"
    // for the classification.
    const zorda::data::Field* f = nota_ ? nota_->findField(QLatin1String(c)) : nullptr;
    return f && !f->isNull() ? int(f->asFloat()) : 0;
  };
  DBEdit6->setText(TextoNatureza(inteiro("NATUREZA_ESTABELECIMENTO")));
  // Decoded once because the ICMS and the PIS/COFINS groups both show it; both edits are set even
  // when their group is hidden.
  const QString enquadramento = TextoEnquadramento(inteiro("ENQUADRAMENTO"));
  DBEdit7->setText(enquadramento);
  DBEdit15->setText(enquadramento);
  // 4.
  setFixedSize(width(), std::max(altura, sizeHint().height()));
  // Stays last, since it returns only after the user closes the dialog and anything set afterwards
  // would never be seen.
  ShowModal();
}

}  // namespace zorda::purchasing::inbound
