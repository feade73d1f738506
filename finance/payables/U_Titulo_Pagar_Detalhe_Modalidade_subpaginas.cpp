// The sub-pages of the modality editor's bank pages other than credit and PIX: the title (boleto), the
// bills and taxes with bar code, the tax and IPVA pages, the older Bradesco DOC/TED, cheque, third-party
// title and DDA pages, HSBC's INSS code, the FGTS boxes, Citibank's branch, Santander's observation and
// Itaú's payer. The controls of each are described as data per page; the layouts by code follow.
#include "finance/leitor/ComLed.h"
#include "finance/leitor/LeitorSerial.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>

#include <functional>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

using Itens = std::vector<std::pair<const char*, const char*>>;

// The names of a title sub-page's bar-code edit and "Tipo Lay-Out" radio per page.
std::pair<const char*, const char*> nomesTitulo(const QString& pagina) {
  static const std::map<QString, std::pair<const char*, const char*>> m{
      {"BB", {"edtCodBarBB", "rgTipoLayoutBB"}},
      {"SANTANDER", {"edtCodBarSantander", "rgTipoLayoutSantander"}},
      {"BANRISUL", {"edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout"}},
      {"BRADESCO", {"ed_Codigo_Barra", "rg_Linha_Barra"}},
      {"BRADESCO240", {"edtCodBarBradesco", "rgTipoLayoutBradesco"}},
      {"ITAU", {"edtCodBarItau", "rgTipoLayoutItau"}},
      {"REAL", {"edtCodBarReal", "rgTipoLayoutReal"}},
      {"HSBC", {"edtCodBarHSBC", "rgTipoLayoutHSBC"}},
      {"UNIBANCO", {"edtCodBarUnb", "rgTipoLayoutUnb"}},
      {"SAFRA", {"edtSafraCodBarraTT", "rgpSafraTipoLayout"}},
      {"SOFISA", {"edtSofisaCodBarraTT", "rgpSofisaTipoLayout"}},
      {"CITIBANK", {"edtCodBarCtb", "rgTipoLayoutCtb"}},
      {"SICOOB", {"EdtCodBarraSicoob", "RdGTipoLayoutSicoob"}}};
  const auto it = m.find(pagina);
  return it == m.end() ? std::pair<const char*, const char*>{nullptr, nullptr} : it->second;
}

// The layout-type edit of a title sub-page and the label of the type's name.
std::pair<const char*, const char*> nomesTipoCodBar(const QString& pagina) {
  static const std::map<QString, std::pair<const char*, const char*>> m{
      {"BB", {"dbtTipoCodBarBB", "lblTipoCodBarBB"}},
      {"SANTANDER", {"dbtTipoCodBarSantander", "lblTipoCodBarSantander"}},
      {"BANRISUL", {"edtBanrisulTipoCodBarraTT", "LblTipoCodigoBarraBanrisul"}},
      {"BRADESCO", {"dbtTipoCodBar", "lblTipoCodBar"}},
      {"BRADESCO240", {"dbtTipoCodBarBradesco", "lblTipoCodBarBradesco"}},
      {"ITAU", {"dbtTipoCodBarItau", "lblTipoCodBarItau"}},
      {"REAL", {"dbtTipoCodBarReal", "lblTipoCodBarReal"}},
      {"HSBC", {"dbtTipoCodBarHSBC", "lblTipoCodBarHSBC"}},
      {"UNIBANCO", {"dbtTipoCodBarUnb", "lblTipoCodBarUnb"}},
      {"SAFRA", {"edtSafraTipoCodBarraTT", "LblTipoCodigoBarraSafra"}},
      {"SOFISA", {"edtSofisaTipoCodBarraTT", "LblTipoCodigoBarraSofisa"}},
      {"CITIBANK", {"dbtTipoCodBarCtb", "lblTipoCodBarCtb"}},
      {"SICOOB", {"DBEdTipoCodBarSicoob", "LblTipoCodigoBarraSicoob"}}};
  const auto it = m.find(pagina);
  return it == m.end() ? std::pair<const char*, const char*>{"dbtTipoCodBar_X", "lblTipoCodBar_X"} : it->second;
}

// The "Contas e Tributos com Código de Barras" sub-pages: bar code, blocks 1 to 4 (the number is put
// in place of '#'), due date, layout radio, and the clear buttons of the code and of the blocks.
struct NomesContas {
  const char *codigo, *bloco, *vencimento, *leiaute, *limpaCodigo, *limpaBlocos;
};
const NomesContas* nomesContas(const QString& pagina) {
  static const std::map<QString, NomesContas> m{
      {"SANTANDER",
       {"edtCodBarraSantanderCtaTriComCodigoBarra", "edtLinDig#SantanderCtaTriComCodigoBarra", "edtDataVencimentoSantanderCtaTriComCodigoBarra",
        "rgTipoLayoutSantanderCtaTriComCodigoBarra", "SpeedButton24", "SpeedButton28"}},
      {"BRADESCO240",
       {"edtCodBarraBradescoCtaTriComCodigoBarra", "edtLinDig#BradescoCtaTriComCodigoBarra", "edtDataVencimentoCtaTriComCodigoBarra",
        "rgTipoLayoutBradescoCtaTriComCodigoBarra", "SpeedButton27", "SpeedButton13"}},
      {"SICOOB",
       {"EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtLinDig#SicoobCtaTriComCodigoBarra", "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
        "RdGTipoLayoutTributosSicoob", "SpeedButton30", "SpeedButton32"}},
      {"SOFISA",
       {"EdtCodBarraSofisaCtaTriComCodigoBarra", "EdtLinDig#SofisaCtaTriComCodigoBarra", "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
        "RdGTipoLayoutTributosSofisa", "btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel"}},
      {"BANRISUL",
       {"EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtLinDig#BanrisulCtaTriComCodigoBarra", "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
        "RdGTipoLayoutTributosBanrisul", "SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel"}}};
  const auto it = m.find(pagina);
  return it == m.end() ? nullptr : &it->second;
}

// The payment-code edits of the tax sub-pages.
const char* nomeCodigoPagamento(const QString& pagina) {
  if (pagina == u"ITAU") return "dbtCodigoPagamentoItau";
  if (pagina == u"BRADESCO240") return "dbtCodigoPagamentoBradesco";
  if (pagina == u"SICOOB") return "Edt_CodigoPagamentoSicoob";
  if (pagina == u"SOFISA") return "edtSofisaTributoCodPagamento";
  if (pagina == u"BANRISUL") return "edtBanrisulTributoCodPagamento";
  return nullptr;
}

// The purpose list of a title or tax sub-page (value, caption), empty where the page has none.
Itens finalidadesTituloOuTributo(const QString& pagina, char letra) {
  const Itens consulta{{"14", "Consulta de Tributos a pagar"}, {"22", "Pagamento de Contas, Tributos e Impostos"}, {"90", "Pagamento Benefícios"},
                       {"98", "Pagamentos Diversos"}};
  if (letra == 'L') {
    if (pagina == u"BB" || pagina == u"REAL")
      return consulta;
    if (pagina == u"ITAU" || pagina == u"BRADESCO240")
      return {{"20", "Pagamento Fornecedores"}, {"98", "Pagamentos Diversos"}, {"22", "Tributos"}};
    if (pagina == u"SANTANDER")
      return {{"03", "Bloqueto Eletrônico"},
              {"10", "Pagamento Dividendos"},
              {"14", "Consulta de Tributos a Pagar"},
              {"20", "Pagamento Fornecedor"},
              {"22", "Pagamento de Contas, Tributos e Impostos"},
              {"29", "Alegação do Sacado"},
              {"50", "Pagamento Sinistros Segurados"},
              {"60", "Pagamento Despesas Viajante em Trânsito"},
              {"70", "Pagamento Autorizado"},
              {"75", "Pagamento Credenciados"},
              {"80", "Pagamento Representantes/Vendedores "},
              {"90", "Pagamento Benefícios"},
              {"98", "Pagamentos Diversos"}};
    return {};
  }
  if (pagina == u"BB" || pagina == u"REAL" || pagina == u"UNIBANCO" || pagina == u"SANTANDER")
    return consulta;
  if (pagina == u"ITAU" || pagina == u"BRADESCO240")
    return {{"22", "Pagamento de Tributos"}, {"90", "Pagamento Benefícios"}, {"98", "Pagamentos Diversos"}};
  return {};
}

// The tax sub-page's layout per page group and code: the panels shown and the period caption (and,
// on the view-driven pages, the period's length). The reference number's enabling is its own column:
// '1' enabled, '0' disabled, ' ' as it was.
struct LeiauteTributo {
  const char* codigos;
  const char* paineis;
  const char* exercicio;
  int tamanho;
  char referencia;
  bool pesquisaGps;
};
const std::vector<LeiauteTributo>& leiautesTributo(const QString& pagina) {
  static const std::vector<LeiauteTributo> bb{
      {"16", "periodo,outras", "Exercício (DDMMAAAA)", 0, ' ', false},
      {"17", "periodo,outras", "Exercício (MMAAAA)", 0, ' ', false},
      {"18", "periodo,receita,outras", "Exercício (MMAAAA)", 0, ' ', false},
      {"21", "periodo,inscricao", "Exercício (MMAAAA) / N° Parcela", 0, ' ', false},
      {"22, 23, 24", "periodo,parcela,outras,inscricao,divida", "Exercício (MMAAAA)", 0, ' ', false}};
  static const std::vector<LeiauteTributo> real{
      {"16", "periodo,outras,servico", "Exercício (\"DDMMAAAA\")", 0, '1', false},
      {"17", "periodo,outras,servico", "Exercício (\"MMAAAA\")", 0, '0', false},
      {"18", "periodo,receita,outras,servico", "Exercício (\"DDMMAAAA\")", 0, ' ', false},
      {"22, 23, 24", "periodo,parcela,inscricao,divida,servico", "Exercício (\"MMAAAA\")", 0, ' ', false}};
  static const std::vector<LeiauteTributo> unibanco{
      {"05", "periodo,receita,outras,servico", "Exercício (AAAAMMDD)", 0, '0', false},
      {"06", "periodo,outras,servico", "Exercício (AAAAMMDD)", 0, '1', false},
      {"07", "periodo,outras,servico,tipodoc", "Exercício (AAAAMM)", 0, '1', true}};
  static const std::vector<LeiauteTributo> itau{
      {"16", "periodo,outras,pagamento,servico,referencia", "Exercício (DDMMAAAA)", 0, ' ', false},
      {"17", "periodo,outras,servico", "Exercício (MMAAAA)", 0, ' ', false},
      {"18", "periodo,receita,outras,servico", "Exercício (DDMMAAAA)", 0, ' ', false},
      {"22", "periodo,parcela,inscricao,divida,honorario,servico", "Exercício (MMAAAA)", 0, ' ', false}};
  static const std::vector<LeiauteTributo> banrisul{
      {"16", "periodo,referencia,pagamento", "Exercício (DDMMAAAA)", 8, ' ', false},
      {"18", "periodo", "Exercício (DDMMAAAA)", 8, ' ', false},
      {"17", "periodo", "Exercício (MMAAAA)", 6, ' ', false}};
  static const std::vector<LeiauteTributo> sofisa{
      {"16", "periodo,referencia,pagamento", "Exercício (DDMMAAAA)", 8, ' ', false},
      {"18", "periodo", "Exercício (DDMMAAAA)", 8, ' ', false},
      {"17, 19, 20, 21, 22, 23, 24, 25, 26, 27", "periodo", "Exercício (MMAAAA)", 6, ' ', false}};
  static const std::vector<LeiauteTributo> nenhum;
  if (pagina == u"BB") return bb;
  if (pagina == u"REAL" || pagina == u"SANTANDER") return real;
  if (pagina == u"UNIBANCO") return unibanco;
  if (pagina == u"ITAU" || pagina == u"BRADESCO240") return itau;
  if (pagina == u"BANRISUL" || pagina == u"SICOOB") return banrisul;
  if (pagina == u"SOFISA") return sofisa;
  return nenhum;
}

// The tax sub-page's panels per page: key, caption, column.
struct PainelTributo {
  const char *chave, *legenda, *campo;
};
std::vector<PainelTributo> paineisDaPagina(const QString& pagina) {
  std::vector<PainelTributo> r{{"periodo", "Exercício", "EXERCICIO"}};
  const bool fixa = pagina == u"BB" || pagina == u"REAL" || pagina == u"SANTANDER" || pagina == u"UNIBANCO" || pagina == u"ITAU" ||
                    pagina == u"BRADESCO240";
  if (fixa) {
    r.push_back({"parcela", "N° Parcela/Notificação", "NUMERO_PARCELA_NOTIFICACAO"});
    r.push_back({"receita", "Código Receita (Tributo)", "CODIGO_RECEITA_TRIBUTO"});
    r.push_back({"outras", "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES"});
    r.push_back({"inscricao", "Inscrição Estadual", "INSCRICAO_ESTADUAL"});
    r.push_back({"divida", "Código Dívida Ativa", "CODIGO_DIVIDA_ATIVA"});
    r.push_back({"servico", "Tipo de Serviço", "FINALIDADE_DOC"});
  }
  if (pagina == u"ITAU" || pagina == u"BRADESCO240")
    r.push_back({"honorario", "Valor Honorário", "VALOR_HONORARIO"});
  if (pagina == u"UNIBANCO")
    r.push_back({"tipodoc", "Tipo Documento", "TIPO_DOCUMENTO"});
  if (nomeCodigoPagamento(pagina))
    r.push_back({"pagamento", "Código Pagamento", "CODIGO_PARAMETRO_PAG_INSS"});
  if (pagina == u"BB" || pagina == u"ITAU" || pagina == u"BRADESCO240" || pagina == u"BANRISUL" || pagina == u"SICOOB" || pagina == u"SOFISA")
    r.push_back({"referencia", "Número Referência", "NUMERO_REFERENCIA_TRIBUTO"});
  return r;
}

void pintaSomenteLeitura(TDBEdit* e, bool somenteLeitura) {
  e->setReadOnly(somenteLeitura);
  QPalette pal = QApplication::palette(e);
  if (somenteLeitura)
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  e->setPalette(pal);
}

// Runs a handler when the focus leaves a radio group (it has no exit event of its own).
class SaidaDoGrupo : public QObject {
 public:
  SaidaDoGrupo(QWidget* grupo, std::function<void()> f) : QObject(grupo), grupo_(grupo), f_(std::move(f)) {
    for (QAbstractButton* b : grupo->findChildren<QAbstractButton*>())
      b->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) {
      QWidget* novo = QApplication::focusWidget();
      if (!novo || !grupo_->isAncestorOf(novo))
        f_();
    }
    return false;
  }

 private:
  QWidget* grupo_;
  std::function<void()> f_;
};

}  // namespace

TDBEdit* TF_Titulo_Pagar_Detalhe_Modalidade::editCampo(QWidget* pai, const QString& nome, const char* campo) {
  auto* e = new TDBEdit(this, pai, nome);
  e->setDataSource(ds_);
  e->setDataField(QLatin1String(campo));
  return e;
}

TDBRadioGroup* TF_Titulo_Pagar_Detalhe_Modalidade::radioCampo(QWidget* pai, const QString& nome, const QString& legenda, const char* campo,
                                                              const Itens& itens) {
  auto* r = new TDBRadioGroup(this, pai, nome, legenda);
  QStringList textos, valores;
  for (const auto& [v, t] : itens) {
    valores << QString::fromUtf8(v);
    textos << QString::fromUtf8(t);
  }
  r->Values = valores;
  r->setItems(textos);
  r->setDataSource(ds_);
  r->setDataField(QLatin1String(campo));
  return r;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorExit(TComponent*) {
  const QVariant b = row()->fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).value();
  if (b.isNull() || b.toInt() == 0 || !editandoLinha())
    return;
  try {
    row()->fieldByName(QStringLiteral("BANCO_CREDITO"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(), b));
  } catch (const std::exception&) {
  }
}

namespace {

// The reader lights of the title pages and of the bills-and-taxes pages, by bank page.
const char* nomeLedTitulos(const QString& nome) {
  static const std::pair<const char*, const char*> leds[] = {
      {"HSBC", "ComLed2"},      {"BB", "ComLed3"},          {"REAL", "ComLed4"},    {"UNIBANCO", "ComLed5"},
      {"CITIBANK", "ComLed6"},  {"ITAU", "ComLed7"},        {"SANTANDER", "ComLed8"}, {"BRADESCO240", "ComLed9"},
      {"SOFISA", "ComLed12"},   {"BANRISUL", "ComLed13"},   {"SAFRA", "ComLed14"},  {"SICOOB", "ComLedSicoob"}};
  for (const auto& [pagina, led] : leds)
    if (nome == QLatin1String(pagina))
      return led;
  return nullptr;
}

const char* nomeLedContas(const QString& nome) {
  if (nome == u"BRADESCO240")
    return "ComLed10";
  if (nome == u"SANTANDER")
    return "ComLed11";
  if (nome == u"SICOOB")
    return "ComLedCtoSicoob";
  return nullptr;
}

}  // namespace

QLayout* TF_Titulo_Pagar_Detalhe_Modalidade::luzLeitor(Pagina& p, QWidget* aba, const char* led, TLabel* rotulo) {
  auto* h = new QHBoxLayout;
  if (led) {
    // Lit while the reader's port is connected (ComLedChange).
    auto* luz = new zorda::finance::leitor::TComLed(this, aba, QLatin1String(led));
    luz->setState(ComPortLeitor && ComPortLeitor->aberto());
    registra(p, luz);
    h->addWidget(luz);
  }
  h->addWidget(rotulo, 1);
  return h;
}

QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::registra(Pagina& p, QWidget* w) {
  p.w[w->objectName()] = w;
  return w;
}

// The credit sub-page's controls beyond the payee account: older Bradesco's document type, balance
// time and account type; HSBC's document type and INSS code; Citibank's branch; Santander's account
// type.
void TF_Titulo_Pagar_Detalhe_Modalidade::criaExtrasCredito(Pagina& p, TTabSheet* aba, QGridLayout* g) {
  const QString& nome = p.nome;
  auto sufixo = [&nome](const char* n) { return QLatin1String(n) + u'_' + nome; };
  int linha = 10;
  auto painel = [&](const QString& n, const char* legenda, const char* campo, const QString& nomeEdit) {
    auto* pnl = new TPanel(this, aba, n);
    auto* h = new QHBoxLayout(pnl);
    h->addWidget(new TLabel(this, pnl, n + QStringLiteral("_lbl"), texto(legenda)));
    TDBEdit* e = editCampo(pnl, nomeEdit, campo);
    h->addWidget(e);
    registra(p, pnl);
    registra(p, e);
    g->addWidget(pnl, linha++, 0, 1, 4);
    return pnl;
  };
  if (nome == u"BRADESCO" || nome == u"HSBC")
    painel(sufixo("pnlTipoDocumento"), "Tipo de Documento", "TIPO_DOCUMENTO", sufixo("edtTipoDocumento"));
  if (nome == u"BRADESCO") {
    painel(sufixo("pnlHoraConsultaSaldo"), "Hora Consulta Saldo", "HORA_CONSULTA_SALDO", sufixo("edtHoraConsultaSaldo"));
    painel(sufixo("pnlTipoConta"), "Tipo Conta", "TIPO_CONTA", sufixo("edtTipoConta"));
  }
  if (nome == u"HSBC") {
    auto* tipoConta = radioCampo(aba, sufixo("rgTipoConta"), QStringLiteral("Tipo Conta"), "TIPO_CONTA",
                                 {{"1", "Conta Corrente"}, {"2", "Conta Poupança"}});
    registra(p, tipoConta);
    g->addWidget(tipoConta, linha++, 0, 1, 2);
    new SaidaDoGrupo(tipoConta, [this] {
      if (editandoLinha() && row()->fieldByName(QStringLiteral("FINALIDADE_DOC")).isNull())
        row()->fieldByName(QStringLiteral("FINALIDADE_DOC")).setValue(QStringLiteral("20"));
    });
    auto* pnl = new TPanel(this, aba, QStringLiteral("pnlCodigoPagamentoINSS"));
    auto* h = new QHBoxLayout(pnl);
    h->addWidget(new TLabel(this, pnl, QStringLiteral("lblCodigoPagamentoINSS"), texto("Código Pagamento INSS")));
    TDBEdit* e = editCampo(pnl, QStringLiteral("DBEdit11"), "CODIGO_PARAMETRO_PAG_INSS");
    auto* b = new TSpeedButton(this, pnl, QStringLiteral("SpeedButton9"), QStringLiteral("..."));
    auto* d = new TDBText(this, pnl, QStringLiteral("DBTextDescricaoINSS"));
    d->setDataSource(ds_);
    d->setDataField(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
    h->addWidget(e);
    h->addWidget(b);
    h->addWidget(d);
    for (QWidget* x : std::initializer_list<QWidget*>{pnl, e, b, d})
      registra(p, x);
    g->addWidget(pnl, linha++, 0, 1, 4);
    using H = TF_Titulo_Pagar_Detalhe_Modalidade;
    e->OnExit = bindHandler<H>(this, &H::DBEdit11Exit);
    e->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3) {
        key = 0;
        SpeedButton9Click(nullptr);
      }
    };
    b->OnClick = bindHandler<H>(this, &H::SpeedButton9Click);
  }
  if (nome == u"CITIBANK") {
    TPanel* pnl = painel(QStringLiteral("pnlFilialCitiBank"), "Filial", "CODIGO_FILIAL", QStringLiteral("edtFilialCitiBank"));
    auto* b = new TSpeedButton(this, pnl, QStringLiteral("psqFilialCitiBank"), QStringLiteral("..."));
    auto* l = new TLabel(this, pnl, QStringLiteral("lblFilialCitiBank"), QString());
    pnl->layout()->addWidget(b);
    pnl->layout()->addWidget(l);
    registra(p, b);
    registra(p, l);
    b->OnClick = [this](TComponent*) { PesquisaFilialCitiBank(); };
  }
  if (nome == u"SANTANDER") {
    auto* pnl = new TPanel(this, aba, QStringLiteral("pnlTipoContaSantander"));
    auto* h = new QHBoxLayout(pnl);
    auto* r = radioCampo(pnl, QStringLiteral("rgTipoContaSantander"), QStringLiteral("Tipo Conta"), "TIPO_CONTA",
                         {{"CC", "Conta Corrente"}, {"PP", "Conta Poupança"}});
    h->addWidget(r);
    registra(p, pnl);
    registra(p, r);
    g->addWidget(pnl, linha++, 0, 1, 4);
  }
}

// The purpose, service-type complement and TED purpose of the view-driven credit sub-pages: the rows
// of the bank's views.
void TF_Titulo_Pagar_Detalhe_Modalidade::criaListasView(Pagina& p, TTabSheet* aba, QGridLayout* g) {
  struct Def {
    const char *nome, *legenda, *campo, *chave, *texto;
    zorda::data::DataSource* ds;
  };
  const Def defs[] = {{"cmbFinalidadeDoc", "Finalidade", "FINALIDADE_DOC", "FINALIDADE_DOC", "DESCRICAO_FINALIDADE_DOC", &DS_FinalidadeDocPagto},
                      {"cmbCompTipoServico", "Complemento Tipo Serviço", "COMP_TIPO_SERVICO", "COMP_TIPO_SERVICO", "DESCRICAO_COMP_TIPO_SERVICO",
                       &DS_CompTipoServicoPagto},
                      {"cmbFinalidadeTed", "Finalidade TED", "FINALIDADE_TED", "FINALIDADE_TED", "DESCRICAO_FINALIDADE_TED", &DS_FinalidadeTedPagto}};
  int linha = 20;
  for (const Def& d : defs) {
    const QString n = QLatin1String(d.nome) + u'_' + p.nome;
    g->addWidget(new TLabel(this, aba, n + QStringLiteral("_lbl"), texto(d.legenda)), linha, 0);
    auto* l = new TDBLookupComboBox(this, aba, n);
    l->setDataSource(ds_);
    l->setDataField(QLatin1String(d.campo));
    l->KeyField = QLatin1String(d.chave);
    l->ListField = QLatin1String(d.texto);
    l->setListSource(d.ds);
    registra(p, l);
    g->addWidget(l, linha++, 1, 1, 3);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::criaConteudoSubPagina(Pagina& p, char letra, TTabSheet* aba, QGridLayout* g) {
  const QString& nome = p.nome;
  auto sufixo = [&nome](const char* n) { return QLatin1String(n) + u'_' + nome; };
  using H = TF_Titulo_Pagar_Detalhe_Modalidade;
  auto rotulado = [&](int linha, int coluna, const QString& nomeEdit, const char* legenda, const char* campo) {
    g->addWidget(new TLabel(this, aba, nomeEdit + QStringLiteral("_lbl"), texto(legenda)), linha, coluna);
    TDBEdit* e = editCampo(aba, nomeEdit, campo);
    registra(p, e);
    g->addWidget(e, linha, coluna + 1);
    return e;
  };
  auto caixaFGTS = [&](int linha) {
    auto* c = new TDBCheckBox(this, aba, sufixo("ckbPagamentoFGTS"), QStringLiteral("Pagamento de FGTS"));
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    c->setDataSource(ds_);
    c->setDataField(QStringLiteral("PAGAMENTO_FGTS"));
    c->OnClick = bindHandler<H>(this, &H::PagamentoFGTSClick);
    registra(p, c);
    g->addWidget(c, linha, 0, 1, 2);
    auto* pnl = new TPanel(this, aba, sufixo("pnlFGTS"));
    auto* h = new QHBoxLayout(pnl);
    const std::pair<const char*, const char*> campos[] = {
        {"ID_FGTS", "Identificador FGTS"}, {"NUMERO_LACRE_CONECT_SOCIAL", "Lacre Conectividade Social"}, {"DIGITO_LACRE_CONECT_SOCIAL", "Dígito"}};
    for (const auto& [campo, legenda] : campos) {
      h->addWidget(new TLabel(this, pnl, sufixo("lbl") + QLatin1String(campo), texto(legenda)));
      TDBEdit* e = editCampo(pnl, sufixo("edt") + QLatin1String(campo), campo);
      registra(p, e);
      h->addWidget(e);
    }
    registra(p, pnl);
    g->addWidget(pnl, linha + 1, 0, 1, 4);
  };
  switch (letra) {
    case 'L':
    case 'X': {
      // A boleto: its bar code or typeable line (the field grid reads it), the payee bank, the dates.
      const auto [nomeCodigo, nomeLeiaute] = nomesTitulo(nome);
      auto* rotulo = new TLabel(this, aba, sufixo("lblCodBar"), texto("Código de Barra"));
      auto* codigo = new TEdit(this, aba, QLatin1String(nomeCodigo));
      auto* leiaute = new TRadioGroup(this, aba, QLatin1String(nomeLeiaute), QStringLiteral("Tipo Lay-Out"));
      leiaute->setItems({texto("Código de Barra"), texto("Linha Digitável")});
      leiaute->setItemIndex(0);
      leiaute->OnClick = [leiaute, rotulo](TComponent*) {
        if (leiaute->ItemIndex() >= 0)
          rotulo->setText(leiaute->Items()[leiaute->ItemIndex()]);
      };
      p.tiposLeiaute.push_back(leiaute);
      p.codBarTitulo = codigo;
      p.leiauteTitulo = leiaute;
      codigo->setMaxLength(47);
      leiaute->OnClick = [this, leiaute, rotulo](TComponent*) {
        if (leiaute->ItemIndex() >= 0)
          rotulo->setText(leiaute->Items()[leiaute->ItemIndex()]);
        MontaGridCamposBoleto();
      };
      codigo->OnExit = [this, &p](TComponent*) { CodigoBarraTituloExit(p); };
      codigo->OnKeyDown = [this, &p](TComponent*, int& key, Qt::KeyboardModifiers) {
        if (key == VK_RETURN)
          CodigoBarraTituloEnter(p);
      };
      for (QWidget* x : std::initializer_list<QWidget*>{rotulo, codigo, leiaute})
        registra(p, x);
      g->addWidget(leiaute, 0, 0, 1, 2);
      g->addWidget(rotulo, 1, 0);
      g->addWidget(codigo, 1, 1, 1, 2);
      // The older Bradesco third-party title and HSBC's boleto have a clear button that also empties
      // the stored code.
      if (letra == 'X' || nome == u"HSBC") {
        auto* limpa = new TSpeedButton(this, aba, sufixo("btnLimpaCodBar"), QStringLiteral("Limpar"));
        registra(p, limpa);
        g->addWidget(limpa, 1, 3);
        limpa->OnClick = [this, codigo](TComponent*) {
          codigo->setText(QString());
          if (editandoLinha())
            row()->fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).clear();
          codigo->setFocus();
        };
      } else {
        // The other title pages: the clear button empties the edit and puts the focus back in it.
        static const std::map<QString, const char*> nomesLimpa = {
            {QStringLiteral("BB"), "btnApagaCodBarBB"},           {QStringLiteral("SANTANDER"), "SpeedButton23"},
            {QStringLiteral("BANRISUL"), "btnBanrisulCodBarraLimpa"}, {QStringLiteral("BRADESCO240"), "SpeedButton26"},
            {QStringLiteral("ITAU"), "SpeedButton22"},            {QStringLiteral("REAL"), "SpeedButton16"},
            {QStringLiteral("UNIBANCO"), "SpeedButton18"},        {QStringLiteral("SAFRA"), "btnSafraCodBarraLimpa"},
            {QStringLiteral("SOFISA"), "btnSofisaCodBarraLimpa"}, {QStringLiteral("CITIBANK"), "SpeedButton20"},
            {QStringLiteral("SICOOB"), "SpBCodigoBarraSicoob"}};
        const auto it = nomesLimpa.find(nome);
        auto* limpa = new TSpeedButton(this, aba, it != nomesLimpa.end() ? QString::fromLatin1(it->second) : sufixo("btnLimpaCodBar"),
                                       QStringLiteral("Limpar"));
        registra(p, limpa);
        g->addWidget(limpa, 1, 3);
        limpa->OnClick = [codigo](TComponent*) {
          codigo->setText(QString());
          codigo->setFocus();
        };
      }
      TDBEdit* bancoTitulo = rotulado(2, 0, sufixo("edtBancoTitulo"), "Banco", "CODIGO_BANCO_FORNECEDOR");
      p.bancoTitulo = bancoTitulo;
      // The layout type of the payee bank, its name and the grid of the cut fields.
      {
        const auto [nomeTipo, nomeRotuloTipo] = nomesTipoCodBar(nome);
        p.tipoCodBar = rotulado(9, 0, QLatin1String(nomeTipo), "Tipo Cód. Barras", "ID_TIPO_CODBAR");
        p.lblTipoCodBar = new TLabel(this, aba, QLatin1String(nomeRotuloTipo), QString());
        registra(p, p.lblTipoCodBar);
        g->addWidget(p.lblTipoCodBar, 9, 2);
        auto* pesquisa = new TSpeedButton(this, aba, sufixo("btnPesquisaTipoCodBar"), QStringLiteral("..."));
        registra(p, pesquisa);
        g->addWidget(pesquisa, 9, 3);
        pesquisa->OnClick = [this, &p](TComponent*) { PesquisaTipoCodBar(p); };
        p.tipoCodBar->OnExit = [this, &p](TComponent*) { TipoCodBarExit(p); };
        p.tipoCodBar->OnKeyDown = [this, &p](TComponent*, int& key, Qt::KeyboardModifiers) {
          if (key != VK_F3)
            return;
          key = 0;
          PesquisaTipoCodBar(p);
        };
        auto* grade = new TDBGrid(this, aba, sufixo("grdCamposBoleto"));
        grade->setDataSource(&DS_Grid);
        registra(p, grade);
        g->addWidget(grade, 10, 0, 1, 4);
      }
      // HSBC's boleto and the older Bradesco third-party title: leaving the payee bank shows its name
      // (a bank not found leaves it as it was); F3 looks the bank up.
      if (nome == u"HSBC" || letra == 'X') {
        bancoTitulo->OnExit = bindHandler<H>(this, &H::BancoFornecedorExit);
        bancoTitulo->OnKeyDown = [this, bancoTitulo](TComponent*, int& key, Qt::KeyboardModifiers) {
          if (key != VK_F3)
            return;
          key = 0;
          const QVariant v = F_PesquisaGlobal2->Open(
              texto("SELECT B.NOME \"Nome\", B.CODIGO_BANCO \"Código\" FROM ZORDA_FIN.BANCO B ORDER BY B.NOME"), 2, 1, 1, pgWordSearch);
          if (v.isValid() && !v.isNull() && editandoLinha()) {
            row()->fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(v);
            bancoTitulo->OnExit(bancoTitulo);
          }
        };
      }
      auto* nomeBanco = new TDBText(this, aba, sufixo("txtBancoTitulo"));
      nomeBanco->setDataSource(ds_);
      nomeBanco->setDataField(QStringLiteral("BANCO_CREDITO"));
      registra(p, nomeBanco);
      g->addWidget(nomeBanco, 2, 2, 1, 2);
      rotulado(3, 0, sufixo("edtVencimentoBoleto"), "Data Vencimento", "DATA_VENCIMENTO_BOLETO");
      rotulado(3, 2, sufixo("edtPagamentoBoleto"), "Data Pagamento", "DATA_PAGAMENTO_BOLETO");
      rotulado(4, 0, sufixo("edtValorDocumento"), "Valor Documento", "VALOR_DOCUMENTO");
      // The reader's label until the connection first changes (the older Bradesco page already says off).
      auto* leitor = new TLabel(this, aba, sufixo("lblLeitor"),
                                letra == 'X' ? QStringLiteral("Leitor CodBar desativado") : QStringLiteral("Leitor CodBar"));
      registra(p, leitor);
      g->addLayout(luzLeitor(p, aba, letra == 'X' ? "ComLed1" : nomeLedTitulos(nome), leitor), 4, 2, 1, 2);
      const Itens fin = finalidadesTituloOuTributo(nome, 'L');
      if (!fin.empty()) {
        auto* f = radioCampo(aba, sufixo("rgFinalidadeTitulo"), QStringLiteral("Finalidade"), "FINALIDADE_DOC", fin);
        registra(p, f);
        g->addWidget(f, 5, 0, 1, 4);
      }
      if (nome == u"BB" || nome == u"REAL")
        caixaFGTS(6);
      if (nome == u"ITAU") {
        // The payer of the boleto (the company), for the titles in collection.
        auto* pnl = new TPanel(this, aba, QStringLiteral("pnlPagadorItau"));
        auto* h = new QHBoxLayout(pnl);
        h->addWidget(new TLabel(this, pnl, QStringLiteral("lblPagadorItau"), QStringLiteral("Pagador")));
        TDBEdit* razao = editCampo(pnl, QStringLiteral("edtRazaoSocialPagadorItau"), "RAZAO_SOCIAL_PAGADOR");
        auto* tipo = radioCampo(pnl, QStringLiteral("rgTipoPessoaPagadorItau"), QStringLiteral("Tipo Pessoa"), "TIPO_PESSOA_PAGADOR",
                                {{"F", "Física"}, {"J", "Jurídica"}});
        TDBEdit* doc = editCampo(pnl, QStringLiteral("edtCnpjCpfPagadorItau"), "CNPJ_CPF_PAGADOR");
        h->addWidget(razao);
        h->addWidget(tipo);
        h->addWidget(doc);
        for (QWidget* x : std::initializer_list<QWidget*>{pnl, razao, tipo, doc})
          registra(p, x);
        g->addWidget(pnl, 8, 0, 1, 4);
      }
      return;
    }
    case 'B': {
      // A bill or tax with bar code: the code or its four blocks, the dates, the value (read from the code).
      const NomesContas* n = nomesContas(nome);
      if (!n)
        return;
      auto* leiaute = new TRadioGroup(this, aba, QLatin1String(n->leiaute), QStringLiteral("Tipo Lay-Out"));
      leiaute->setItems({texto("Código de Barra"), texto("Linha Digitável")});
      leiaute->setItemIndex(0);
      p.tiposLeiaute.push_back(leiaute);
      registra(p, leiaute);
      g->addWidget(leiaute, 0, 0, 1, 2);
      TDBEdit* codigo = rotulado(1, 0, QLatin1String(n->codigo), "Código de Barra", "CODIGO_BARRA_BOLETO");
      p.codBarContas = codigo;
      p.leiauteContas = leiaute;
      codigo->OnExit = [this, &p](TComponent*) { CodigoBarraContasExit(p); };
      leiaute->OnClick = [this, leiaute](TComponent*) { AjustaEdicaoContasTributos(leiaute->ItemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("B")); };
      auto* limpaCodigo = new TSpeedButton(this, aba, QLatin1String(n->limpaCodigo), QStringLiteral("Limpar"));
      registra(p, limpaCodigo);
      g->addWidget(limpaCodigo, 1, 3);
      std::vector<TDBEdit*> blocos;
      auto* linhaBlocos = new QHBoxLayout;
      for (int i = 1; i <= 4; ++i) {
        QString nb = QString::fromLatin1(n->bloco).replace(u'#', QString::number(i));
        if (nome == u"BANRISUL" && i == 1)  // Banrisul's first block is named with a capital
          nb[0] = u'E';
        TDBEdit* b = editCampo(aba, nb, QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i).toLatin1().constData());
        b->setMaxLength(12);
        registra(p, b);
        blocos.push_back(b);
        p.blocosContas.push_back(b);
        b->OnExit = [this, &p, b](TComponent*) { BlocoContasExit(p, b); };
        linhaBlocos->addWidget(b);
      }
      g->addWidget(new TLabel(this, aba, sufixo("lblLinhaDigitavel"), texto("Linha Digitável")), 2, 0);
      g->addLayout(linhaBlocos, 2, 1, 1, 2);
      auto* limpaBlocos = new TSpeedButton(this, aba, QLatin1String(n->limpaBlocos), QStringLiteral("Limpar"));
      registra(p, limpaBlocos);
      g->addWidget(limpaBlocos, 2, 3);
      limpaCodigo->OnClick = [this, codigo](TComponent*) {
        codigo->QLineEdit::setText(QString());
        if (editandoLinha())
          row()->fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).clear();
        codigo->setFocus();
      };
      limpaBlocos->OnClick = [this, blocos](TComponent*) {
        for (TDBEdit* b : blocos)
          b->QLineEdit::setText(QString());
        if (editandoLinha())
          row()->fieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).clear();
        blocos.front()->setFocus();
      };
      p.vencimentoContas = rotulado(3, 0, QLatin1String(n->vencimento), "Data Vencimento", "DATA_VENCIMENTO_BOLETO");
      rotulado(3, 2, sufixo("edtPagamentoContas"), "Data Pagamento", "DATA_PAGAMENTO_BOLETO");
      TDBEdit* valor = rotulado(4, 0, sufixo("edtValorContas"), "Valor", "VALOR");
      valor->setReadOnly(true);
      auto* leitor = new TLabel(this, aba, sufixo("lblLeitorContas"), QStringLiteral("Leitor CodBar"));
      registra(p, leitor);
      g->addLayout(luzLeitor(p, aba, nomeLedContas(nome), leitor), 4, 2, 1, 2);
      if (nome == u"SICOOB" || nome == u"SOFISA" || nome == u"BANRISUL")
        caixaFGTS(5);
      return;
    }
    case 'T': {
      // A tax without bar code: the contributor and the panels each code shows.
      rotulado(0, 0, sufixo("edtTipoContribuinte"), "Tipo Contribuinte", "TIPO_CONTRIBUINTE");
      rotulado(0, 2, sufixo("edtIdContribuinte"), "Identificação Contribuinte", "ID_CONTRIBUINTE");
      rotulado(1, 0, sufixo("edtNomeContribuinte"), "Nome Contribuinte", "NOME_CONTRIBUINTE");
      const bool referenciaSolta = nome == u"REAL" || nome == u"SANTANDER" || nome == u"UNIBANCO";
      if (referenciaSolta)
        p.edtReferencia = rotulado(1, 2, sufixo("edtReferencia"), "Número Referência", "NUMERO_REFERENCIA_TRIBUTO");
      if (nome == u"BB" || nome == u"REAL" || nome == u"SANTANDER" || nome == u"UNIBANCO" || nome == u"ITAU" || nome == u"BRADESCO240")
        rotulado(2, 0, sufixo("edtReceitaBruta"), "Receita Bruta Acumulada", "VALOR_RECEITA_BRUTA_ACUMULADA");
      int linha = 3;
      for (const PainelTributo& d : paineisDaPagina(nome)) {
        auto* pnl = new TPanel(this, aba, sufixo("pnl_") + QLatin1String(d.chave));
        auto* h = new QHBoxLayout(pnl);
        auto* lbl = new TLabel(this, pnl, sufixo("lbl_") + QLatin1String(d.chave), texto(d.legenda));
        h->addWidget(lbl);
        if (QLatin1String(d.chave) == u"servico") {
          auto* r = radioCampo(pnl, sufixo("rgTipoServicoTributo"), QString(), "FINALIDADE_DOC", finalidadesTituloOuTributo(nome, 'T'));
          registra(p, r);
          h->addWidget(r);
        } else {
          const bool pagamento = QLatin1String(d.chave) == u"pagamento";
          const QString ne = pagamento ? QLatin1String(nomeCodigoPagamento(nome)) : sufixo("edt_") + QLatin1String(d.chave);
          TDBEdit* e = editCampo(pnl, ne, d.campo);
          registra(p, e);
          h->addWidget(e);
          if (QLatin1String(d.chave) == u"periodo") {
            p.lblExercicio = lbl;
            p.edtExercicio = e;
          }
          if (QLatin1String(d.chave) == u"referencia")
            p.edtReferencia = e;
          if (pagamento) {
            e->OnExit = [this](TComponent*) { CodigoPagamentoExit(); };
            e->OnKeyDown = [this, e](TComponent*, int& key, Qt::KeyboardModifiers) {
              if (key != VK_F3)
                return;
              key = 0;
              e->setFocus();
              PesquisaCodigoPagamento();
            };
            // Its search button: the focus to the edit, then the lookup (as F3).
            auto* pesquisa = new TSpeedButton(this, pnl, ne + QStringLiteral("_pesquisa"), QStringLiteral("..."));
            pesquisa->OnClick = [this, e](TComponent*) {
              e->setFocus();
              PesquisaCodigoPagamento();
            };
            registra(p, pesquisa);
            h->addWidget(pesquisa);
            auto* desc = new TDBText(this, pnl, ne + QStringLiteral("_descricao"));
            desc->setDataSource(ds_);
            desc->setDataField(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
            registra(p, desc);
            h->addWidget(desc);
          }
          // Unibanco's GPS payment codes: the search buttons of the revenue code and of the document type.
          if (nome == u"UNIBANCO" && (QLatin1String(d.chave) == u"receita" || QLatin1String(d.chave) == u"tipodoc")) {
            const bool tipoDoc = QLatin1String(d.chave) == u"tipodoc";
            auto* b = new TSpeedButton(this, pnl, QLatin1String(tipoDoc ? "psqTipoDocUnb" : "psqCodPagGPSUnb"), QStringLiteral("..."));
            b->setVisible(false);
            b->OnClick = [this, e, tipoDoc](TComponent*) {
              e->setFocus();
              PesquisaCodigoGps(tipoDoc);
            };
            // F3 in the edit while the button is shown.
            e->OnKeyDown = [b](TComponent*, int& key, Qt::KeyboardModifiers) {
              if (key != VK_F3 || b->isHidden())
                return;
              key = 0;
              b->Click();
            };
            registra(p, b);
            h->addWidget(b);
          }
        }
        p.paineisTributo[QLatin1String(d.chave)] = pnl;
        registra(p, pnl);
        g->addWidget(pnl, linha++, 0, 1, 4);
      }
      return;
    }
    case 'V': {
      // IPVA, licensing and DPVAT.
      rotulado(0, 0, sufixo("edtTipoContribuinteIpva"), "Tipo Contribuinte", "TIPO_CONTRIBUINTE");
      rotulado(0, 2, sufixo("edtIdContribuinteIpva"), "Identificação Contribuinte", "ID_CONTRIBUINTE");
      rotulado(1, 0, sufixo("edtNomeContribuinteIpva"), "Nome Contribuinte", "NOME_CONTRIBUINTE");
      rotulado(1, 2, sufixo("edtReceitaIpva"), "Código Receita", "CODIGO_RECEITA_TRIBUTO");
      rotulado(2, 0, sufixo("edtExercicioIpva"), "Exercício", "EXERCICIO");
      rotulado(2, 2, sufixo("edtRenavam"), "Renavam", "RENAVAM");
      rotulado(3, 0, sufixo("edtUF"), "UF", "UNIDADE_FEDERATIVA");
      rotulado(3, 2, sufixo("edtMunicipio"), "Código Município", "CODIGO_MUNICIPIO");
      rotulado(4, 0, sufixo("edtPlaca"), "Placa", "PLACA");
      if (nome == u"SANTANDER")
        rotulado(4, 2, sufixo("edtNovoRenavam"), "Novo Renavam", "NOVO_RENAVAM");
      auto* pnl = new TPanel(this, aba, sufixo("pnlParcelaIpva"));
      auto* h = new QHBoxLayout(pnl);
      h->addWidget(new TLabel(this, pnl, sufixo("lblParcelaIpva"), texto("N° Parcela/Notificação")));
      TDBEdit* e = editCampo(pnl, sufixo("edtParcelaIpva"), "NUMERO_PARCELA_NOTIFICACAO");
      h->addWidget(e);
      registra(p, e);
      registra(p, pnl);
      g->addWidget(pnl, 5, 0, 1, 4);
      return;
    }
    case 'D': {
      // The older Bradesco DOC/TED: payee account, DOC/TED kind, the two purpose lists, account type, balance time.
      TDBEdit* banco = rotulado(0, 0, QStringLiteral("edtBancoDoc"), "Banco", "CODIGO_BANCO_FORNECEDOR");
      auto* pesquisa = new TSpeedButton(this, aba, QStringLiteral("btnBancoDoc"), QStringLiteral("..."));
      auto* nomeBanco = new TDBText(this, aba, QStringLiteral("txtBancoDoc"));
      nomeBanco->setDataSource(ds_);
      nomeBanco->setDataField(QStringLiteral("BANCO_CREDITO"));
      registra(p, pesquisa);
      registra(p, nomeBanco);
      g->addWidget(pesquisa, 0, 2);
      g->addWidget(nomeBanco, 0, 3);
      rotulado(1, 0, QStringLiteral("edtAgenciaDoc"), "Agência", "CODIGO_AGENCIA_FORNECEDOR");
      rotulado(1, 2, QStringLiteral("edtDigitoAgenciaDoc"), "Dígito", "DIGITO_AGENCIA_FORNECEDOR");
      rotulado(2, 0, QStringLiteral("edtContaDoc"), "Conta Corrente", "CONTA_CORRENTE_FORNECEDOR");
      rotulado(2, 2, QStringLiteral("edtDigitoContaDoc"), "Dígito", "DIGITO_CONTA_FORNECEDOR");
      banco->OnExit = bindHandler<H>(this, &H::BancoFornecedorExit);
      banco->OnKeyDown = [pesquisa](TComponent*, int& key, Qt::KeyboardModifiers) {
        if (key == VK_F3) {
          key = 0;
          pesquisa->Click();
        }
      };
      pesquisa->OnClick = [this, banco](TComponent*) {
        banco->setFocus();
        const QVariant v =
            F_PesquisaGlobal2->Open(texto("SELECT B.NOME \"Nome\", B.CODIGO_BANCO \"Código\" FROM ZORDA_FIN.BANCO B ORDER BY B.NOME"), 2, 1, 1, pgWordSearch);
        if (v.isValid() && !v.isNull() && editandoLinha()) {
          row()->fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(v);
          banco->OnExit(banco);
        }
      };
      auto* tipo = radioCampo(aba, QStringLiteral("rgTipoDocTed"), QStringLiteral("Tipo DOC/TED"), "CAMPO_LIVRE",
                              {{"C", "C (Outra Titularidade)"}, {"D", "D (Mesma Titularidade)"}});
      registra(p, tipo);
      g->addWidget(tipo, 3, 0, 1, 2);
      tipo->OnClick = bindHandler<H>(this, &H::rgTipoDocTedClick);
      new SaidaDoGrupo(tipo, [this] { rgTipoDocTedExit(nullptr); });
      auto* completa = radioCampo(aba, QStringLiteral("rgFinalidadeDoc"), QStringLiteral("Finalidade"), "FINALIDADE_DOC",
                                  {{"1", "Crédito em Conta Corrente"},
                                   {"2", "Pagamento de Aluguel/Condomínios"},
                                   {"3", "Pagamento de Duplicatas/Títulos"},
                                   {"4", "Pagamento de Dividendos"},
                                   {"5", "Pagamento de Mensalidades Escolares"},
                                   {"6", "Pagamento de Salários"},
                                   {"7", "Pagamento de Fornec/Honor."},
                                   {"8", "Operações de Câmbio/Fundos/Bolsa Valores"},
                                   {"9", "Repasse Arrec./Pagto Tributos"},
                                   {"10", "Transferência Internac. em Reais"},
                                   {"11", "DOC/TED para Poupança"},
                                   {"12", "DOC/TED para Depósito Judicial"},
                                   {"13", "Pensão Alimentícia"},
                                   {"14", "Restituição de Imposto de Renda"},
                                   {"99", "Outros"}});
      auto* curta = radioCampo(aba, QStringLiteral("rgFinalidadeDocMesmaTitularidade"), QStringLiteral("Finalidade"), "FINALIDADE_DOC",
                               {{"1", "Crédito em Conta Corrente"}, {"12", "DOC para Depósito Judicial"}});
      curta->setVisible(false);
      registra(p, completa);
      registra(p, curta);
      g->addWidget(completa, 4, 0, 1, 2);
      g->addWidget(curta, 4, 2, 1, 2);
      new SaidaDoGrupo(completa, [this] { FinalidadeBradescoExit(nullptr); });
      new SaidaDoGrupo(curta, [this] { FinalidadeBradescoExit(nullptr); });
      rotulado(5, 0, QStringLiteral("edtTipoContaDoc"), "Tipo Conta", "TIPO_CONTA");
      auto* pnl = new TPanel(this, aba, QStringLiteral("pnlHoraConsultaSaldoDoc"));
      auto* h = new QHBoxLayout(pnl);
      h->addWidget(new TLabel(this, pnl, QStringLiteral("lblHoraConsultaSaldoDoc"), QStringLiteral("Hora Consulta Saldo")));
      TDBEdit* hora = editCampo(pnl, QStringLiteral("edtHoraConsultaSaldoDoc"), "HORA_CONSULTA_SALDO");
      hora->OnExit = bindHandler<H>(this, &H::HoraConsultaSaldoDocExit);
      h->addWidget(hora);
      registra(p, hora);
      registra(p, pnl);
      g->addWidget(pnl, 6, 0, 1, 4);
      return;
    }
    case 'O':
      rotulado(0, 0, QStringLiteral("edtInstrucaoCheque"), "Instrução", "INSTRUCAO");
      return;
    case 'R': {
      // DDA: the title's tracking and, for a payee bank other than Bradesco, its detail.
      TDBEdit* banco = rotulado(0, 0, QStringLiteral("edtBancoDDA"), "Banco", "CODIGO_BANCO_FORNECEDOR");
      auto* pesquisa = new TSpeedButton(this, aba, QStringLiteral("btnBancoDDA"), QStringLiteral("..."));
      registra(p, pesquisa);
      g->addWidget(pesquisa, 0, 2);
      pesquisa->OnClick = [this, banco](TComponent*) { PesquisaBancoFornecedor(banco); };
      // The name of the bank to be credited, as on the credit sub-page.
      auto* nomeBanco = new TDBText(this, aba, QStringLiteral("txtBancoDDA"));
      nomeBanco->setDataSource(ds_);
      nomeBanco->setDataField(QStringLiteral("BANCO_CREDITO"));
      registra(p, nomeBanco);
      g->addWidget(nomeBanco, 0, 3);
      rotulado(0, 4, QStringLiteral("edtCodigoRastreamento"), "Código Rastreamento", "CODIGO_RASTREAMENTO");
      // Leaving the account type while the document type is shown proposes the first document type.
      TDBEdit* tipoConta = rotulado(2, 0, QStringLiteral("edtTipoContaDDA"), "Tipo Conta", "TIPO_CONTA");
      auto* pnlDocumento = new TPanel(this, aba, QStringLiteral("pnlTipoDocumentoDDA"));
      auto* hd = new QHBoxLayout(pnlDocumento);
      hd->addWidget(new TLabel(this, pnlDocumento, QStringLiteral("lblTipoDocumentoDDA"), QStringLiteral("Tipo de Documento")));
      TDBEdit* tipoDocumento = editCampo(pnlDocumento, QStringLiteral("edtTipoDocumentoDDA"), "TIPO_DOCUMENTO");
      hd->addWidget(tipoDocumento);
      registra(p, tipoDocumento);
      registra(p, pnlDocumento);
      g->addWidget(pnlDocumento, 3, 0, 1, 4);
      tipoConta->OnExit = [this, pnlDocumento, tipoDocumento](TComponent*) {
        if (pnlDocumento->isHidden() || !editandoLinha())
          return;
        zorda::data::Field& f = row()->fieldByName(QStringLiteral("TIPO_DOCUMENTO"));
        if (!f.asString().trimmed().isEmpty())
          return;
        f.setValue(QStringLiteral("01"));
        tipoDocumento->setFocus();
      };
      auto* pnl = new TPanel(this, aba, QStringLiteral("pnlDetalheDDA"));
      auto* h = new QGridLayout(pnl);
      const std::pair<const char*, const char*> campos[] = {{"MOEDA", "Moeda"},
                                                            {"CAMPO_LIVRE", "Campo Livre"},
                                                            {"DIGITO_CODIGO_BARRA", "Dígito Código Barra"},
                                                            {"RECONHECIMENTO_DIVIDA", "Reconhecimento Dívida"},
                                                            {"CODIGO_MOTIVO_ALEGACAO", "Código Motivo Alegação"}};
      int i = 0;
      for (const auto& [campo, legenda] : campos) {
        h->addWidget(new TLabel(this, pnl, QStringLiteral("lblDDA_") + QLatin1String(campo), texto(legenda)), i, 0);
        TDBEdit* e = editCampo(pnl, QStringLiteral("edtDDA_") + QLatin1String(campo), campo);
        registra(p, e);
        h->addWidget(e, i++, 1);
      }
      registra(p, pnl);
      g->addWidget(pnl, 1, 0, 1, 4);
      return;
    }
    default:
      return;
  }
}

// ---------------------------------------------------------------- layouts of the sub-pages

void TF_Titulo_Pagar_Detalhe_Modalidade::ajustaSubPaginasTributo(Pagina& p, const QString& codigo) {
  // Banco Real's IPVA instalment: every code but 27.
  if (TPanel* parcelaIpva = p.ctl<TPanel>(QStringLiteral("pnlParcelaIpva_") + p.nome); parcelaIpva && p.nome == u"REAL")
    parcelaIpva->setVisible(codigo != u"27");
  const LeiauteTributo* l = nullptr;
  for (const LeiauteTributo& c : leiautesTributo(p.nome))
    if (CodigoNoGrupo(codigo, QString::fromLatin1(c.codigos)))
      l = &c;
  // The view-driven pages pay a tax to no favoured party.
  if (p.nome == u"BANRISUL" || p.nome == u"SOFISA" || p.nome == u"SICOOB") {
    p.pnlFavorecido->setVisible(false);
    p.pnlDocumento->setVisible(false);
  }
  if (!l || p.paineisTributo.empty())
    return;
  const QStringList mostrados = QString::fromLatin1(l->paineis).split(u',');
  for (auto& [chave, pnl] : p.paineisTributo)
    pnl->setVisible(mostrados.contains(chave));
  if (p.lblExercicio)
    p.lblExercicio->setText(texto(l->exercicio));
  if (p.edtExercicio && l->tamanho > 0)
    p.edtExercicio->setMaxLength(l->tamanho);
  if (p.edtReferencia && l->referencia != ' ')
    p.edtReferencia->setEnabled(l->referencia == '1');
  if (auto* b = p.ctl<TSpeedButton>(QStringLiteral("psqCodPagGPSUnb")))
    b->setVisible(l->pesquisaGps);
  if (auto* b = p.ctl<TSpeedButton>(QStringLiteral("psqTipoDocUnb")))
    b->setVisible(l->pesquisaGps);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ajustaSubPaginaTitulo(Pagina& p, const QString& codigo) {
  // The title purpose items each code allows.
  if (auto* f = p.ctl<TDBRadioGroup>(QStringLiteral("rgFinalidadeTitulo_") + p.nome)) {
    auto liga = [f](const char* valor, bool ligado) {
      if (const int i = int(f->Values.indexOf(QLatin1String(valor))); i >= 0)
        f->setItemEnabled(i, ligado);
    };
    if (p.nome == u"ITAU") {
      liga("20", CodigoNoGrupo(codigo, QStringLiteral("13, 30, 31")));
      liga("98", CodigoNoGrupo(codigo, QStringLiteral("13, 30, 31")));
      liga("22", CodigoNoGrupo(codigo, QStringLiteral("19, 28")));
    } else if (p.nome == u"BRADESCO240") {
      liga("20", CodigoNoGrupo(codigo, QStringLiteral("30, 31")));
      liga("98", CodigoNoGrupo(codigo, QStringLiteral("13, 30, 31")));
      liga("22", CodigoNoGrupo(codigo, QStringLiteral("19, 28")));
    } else if (p.nome == u"BB" || p.nome == u"REAL") {
      f->setEnabled(codigo != u"30" && codigo != u"31");
    }
  }
  if (auto* pagador = p.ctl<TPanel>(QStringLiteral("pnlPagadorItau")))
    pagador->setVisible(codigo == u"30" || codigo == u"31");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTelaBradescoAntigo(const QString& codigo) {
  Pagina& p = *pagina(QStringLiteral("BRADESCO"));
  DataSet& m = *row();
  const char sub = SubPaginaDoCodigo(p.nome, codigo);
  if (sub == 0)
    return;
  for (auto& [l, aba] : p.sub)
    p.subPaginas->setTabVisible(p.subPaginas->indexOf(aba), l == sub);
  p.subPaginas->setActivePage(p.sub[sub]);
  const bool ins = inserindo();
  auto mostra = [&p](const char* nome, bool v) {
    if (QWidget* w = p.ctl<QWidget>(QLatin1String(nome)))
      w->setVisible(v);
  };
  DBEdit1->setReadOnly(codigo == u"02" || codigo == u"07" || codigo == u"31");
  if (sub == 'C') {
    p.sub['C']->setCaption(codigo == u"05" ? texto("Crédito em Conta Corrente Real Time") : texto("Crédito em Conta Corrente"));
    mostra("pnlTipoDocumento_BRADESCO", codigo != u"05");
    mostra("pnlHoraConsultaSaldo_BRADESCO", codigo == u"05");
  } else if (sub == 'D') {
    p.sub['D']->setCaption(codigo == u"07"   ? QStringLiteral("TED CIP")
                           : codigo == u"08" ? QStringLiteral("TED STR")
                                             : texto("DOC - Documento de Ordem de Crédito"));
    for (const char* n : {"rgTipoDocTed", "rgFinalidadeDoc", "rgFinalidadeDocMesmaTitularidade"})
      if (QWidget* w = p.ctl<QWidget>(QLatin1String(n)))
        w->setEnabled(true);
    mostra("pnlHoraConsultaSaldoDoc", codigo != u"03");
    if (codigo == u"07" && ins && editandoLinha())
      m.fieldByName(QStringLiteral("CAMPO_LIVRE")).setValue(QStringLiteral("C"));
    rgTipoDocTedClick(nullptr);
  } else if (sub == 'X') {
    // The title's payee bank: its exit gives its name and keeps or defaults its bar-code layout.
    if (m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).value().toInt() > 0)
      BancoTituloExit(p);
  } else if (sub == 'R') {
    p.sub['R']->setCaption(texto("Rastreamento de Titulos (DDA)"));
    const QVariant b = m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).value();
    mostra("pnlDetalheDDA", !b.isNull() && !b.toString().trimmed().isEmpty() && b.toInt() != 237);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgTipoDocTedClick(TComponent*) {
  Pagina& p = *pagina(QStringLiteral("BRADESCO"));
  // The radio's item (a click runs before the field takes it), else the row's kind.
  auto* tipo = p.ctl<TDBRadioGroup>(QStringLiteral("rgTipoDocTed"));
  const QString escolhido = tipo && tipo->ItemIndex() >= 0 ? tipo->Values.value(tipo->ItemIndex())
                                                           : (row() ? row()->fieldByName(QStringLiteral("CAMPO_LIVRE")).asString() : QString());
  const bool mesma = escolhido == u"D";
  if (QWidget* c = p.ctl<QWidget>(QStringLiteral("rgFinalidadeDoc")))
    c->setVisible(!mesma);
  if (QWidget* c = p.ctl<QWidget>(QStringLiteral("rgFinalidadeDocMesmaTitularidade")))
    c->setVisible(mesma);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgTipoDocTedExit(TComponent*) {
  if (!editandoLinha() || !row()->fieldByName(QStringLiteral("FINALIDADE_DOC")).isNull())
    return;
  row()->fieldByName(QStringLiteral("FINALIDADE_DOC")).setValue(QStringLiteral("1"));
  Pagina& p = *pagina(QStringLiteral("BRADESCO"));
  for (const char* n : {"rgFinalidadeDoc", "rgFinalidadeDocMesmaTitularidade"})
    if (QWidget* c = p.ctl<QWidget>(QLatin1String(n)); c && !c->isHidden())
      c->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FinalidadeBradescoExit(TComponent*) {
  if (!editandoLinha())
    return;
  zorda::data::Field& tipo = row()->fieldByName(QStringLiteral("TIPO_CONTA"));
  if (tipo.isNull() || tipo.asString() == u"1" || tipo.asString() == u"2") {
    tipo.setValue(QStringLiteral("01"));
    if (QWidget* c = pagina(QStringLiteral("BRADESCO"))->ctl<QWidget>(QStringLiteral("edtTipoContaDoc")))
      c->setFocus();
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::HoraConsultaSaldoDocExit(TComponent*) {
  if (!editandoLinha())
    return;
  zorda::data::Field& tipo = row()->fieldByName(QStringLiteral("CAMPO_LIVRE"));
  if (tipo.asString() != u"C" && tipo.asString() != u"D")
    tipo.setValue(QStringLiteral("C"));
  if (QWidget* c = pagina(QStringLiteral("BRADESCO"))->ctl<QWidget>(QStringLiteral("rgTipoDocTed")))
    c->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTelaHsbc(const QString& codigo, bool aoMostrar) {
  Pagina& p = *pagina(QStringLiteral("HSBC"));
  DataSet& m = *row();
  const char sub = SubPaginaDoCodigo(p.nome, codigo);
  // The INSS payment code belongs to the federal-tax collection only.
  const bool inss = codigo == u"34";
  if (!inss && !aoMostrar && editandoLinha())
    limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
  if (QWidget* w = p.ctl<QWidget>(QStringLiteral("pnlCodigoPagamentoINSS")))
    w->setVisible(inss);
  if (sub == 0)
    return;
  for (auto& [l, aba] : p.sub)
    p.subPaginas->setTabVisible(p.subPaginas->indexOf(aba), l == sub);
  p.subPaginas->setActivePage(p.sub[sub]);
  if (sub == 'L') {
    if (!aoMostrar && codigo == u"30")
      if (auto* banco = p.ctl<TDBEdit>(QStringLiteral("edtBancoTitulo_HSBC")); banco && banco->OnExit)
        banco->OnExit(banco);
    p.sub['L']->setCaption(codigo == u"30"   ? texto("Liquidação de Títulos em Carteira de Cobrança no HSBC")
                           : aoMostrar       ? texto("Liquidação de Títulos em Carteira em outros Bancos")
                                             : texto("Liquidação de Títulos em Carteira de Cobrança em outros Bancos"));
    return;
  }
  static const std::map<QString, const char*> legendas{{"01", "Crédito em Conta Corrente"},
                                                       {"02", "Crédito Administrativo"},
                                                       {"03", "DOC - Documento de Ordem de Crédito"},
                                                       {"05", "Crédito em Conta Poupança"},
                                                       {"07", "Emissão de Cheque Salário"},
                                                       {"34", "Arrecadação de Tributos Federeais"}};
  if (const auto it = legendas.find(codigo); it != legendas.end())
    p.sub['C']->setCaption(texto(it->second));
  // Branch (and digit), account (and digit): editable per code.
  bool agencia = true, conta = true;
  if (codigo == u"02")
    conta = false;
  else if (codigo == u"05")
    agencia = false;
  else if (codigo == u"07" || codigo == u"34")
    agencia = conta = false;
  pintaSomenteLeitura(p.contas[0], !agencia);
  pintaSomenteLeitura(p.contas[1], !agencia);
  pintaSomenteLeitura(p.contas[2], !conta);
  pintaSomenteLeitura(p.contas[3], !conta);
  if (QWidget* w = p.ctl<QWidget>(QStringLiteral("pnlTipoDocumento_HSBC")))
    w->setVisible(codigo != u"05");
  if (codigo == u"03") {
    p.compensacao->setEnabled(true);
    if (QWidget* w = p.ctl<QWidget>(QStringLiteral("rgTipoConta_HSBC")))
      w->setEnabled(true);
  }
  if (codigo == u"05")
    DBEdit1->setReadOnly(false);
  (void)m;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit11Exit(TComponent*) {
  if (!editandoLinha())
    return;
  DataSet& m = *row();
  const QVariant codigo = m.fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).value();
  if (codigo.isNull() || codigo.toString().trimmed().isEmpty() || codigo.toString().trimmed() == u"0")
    return;
  // Quiet: a code without parameter shows no description and keeps the id; a failing lookup leaves
  // the row as it was.
  try {
    auto q = std::make_unique<zorda::data::Query>();
    q->setConnection(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
    q->sql().setText(QStringLiteral("SELECT DESCRICAO, ID_PARAMETRO_PAGAMENTO_INSS FROM ZORDA_RH.PARAMETRO_PAGAMENTO_INSS WHERE CODIGO = :CODIGO"));
    q->paramByName(QStringLiteral("CODIGO")).setValue(codigo);
    q->open();
    if (q->isEmpty()) {
      m.fieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).clear();
      return;
    }
    m.fieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).setValue(q->field(0).asString().left(250));
    m.fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).setValue(q->field(1).value());
  } catch (const std::exception&) {
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton9Click(TComponent*) {
  Pagina& p = *pagina(QStringLiteral("HSBC"));
  TDBEdit* e = p.ctl<TDBEdit>(QStringLiteral("DBEdit11"));
  e->setFocus();
  const QVariant v = F_PesquisaGlobal2->Open(
      texto("SELECT P.CODIGO \"Código\", SUBSTR(P.DESCRICAO, 1, 250) \"Descrição\" FROM ZORDA_RH.PARAMETRO_PAGAMENTO_INSS P ORDER BY P.CODIGO"), 1, 2,
      1, pgWordSearch);
  if (!v.isValid() || v.isNull() || !editandoLinha())
    return;
  row()->fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setValue(v);
  DBEdit11Exit(e);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PagamentoFGTSClick(TComponent*) {
  if (!editandoLinha())
    return;
  DataSet& m = *row();
  if (inserindo() && m.fieldByName(QStringLiteral("PAGAMENTO_FGTS")).asInteger() == 1)
    m.fieldByName(QStringLiteral("TIPO_CONTRIBUINTE")).setValue(QStringLiteral("2"));
  AjustaTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::preparaSubPaginasAoMostrar() {
  DataSet& m = *row();
  const QString codigo = m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString().trimmed();
  // 4. The older Bradesco credit's payee bank name.
  if (codigo != u"45" && codigo != u"47") {
    Pagina& b = *pagina(QStringLiteral("BRADESCO"));
    if (b.bancoFornecedor && !b.bancoFornecedor->text().trimmed().isEmpty() && b.bancoFornecedor->OnExit)
      b.bancoFornecedor->OnExit(b.bancoFornecedor);
  }
  // 5. The boleto bar codes emptied, every layout radio on "Código de Barra".
  for (auto& [n, p] : paginas) {
    const auto [nomeCodigo, nomeLeiaute] = nomesTitulo(n);
    if (nomeCodigo)
      if (auto* e = p.ctl<TEdit>(QLatin1String(nomeCodigo)))
        e->setText(QString());
    for (TRadioGroup* r : p.tiposLeiaute) {
      r->setItemIndex(0);
      if (r->OnClick)
        r->OnClick(r);
    }
  }
  // 6. The older Bradesco and HSBC pages on the stored code's sub-page.
  const int banco = m.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger();
  if (banco == 237 && leiaute_pagfor != u"CNAB 240")
    AjustaTelaBradescoAntigo(codigo);
  if (banco == 399)
    AjustaTelaHsbc(codigo, true);
  // 11. The workstation's bar-code reader.
  AbreConexaoLeitor();
}

}  // namespace zorda::finance::payables
