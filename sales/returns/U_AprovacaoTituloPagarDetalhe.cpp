#include "sales/returns/U_AprovacaoTituloPagarDetalhe.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/ui/screenregistry.h"
#include "sales/returns/TituloReceberConsulta.h"
#include "sales/returns/U_DevolucaoDigitacaoPedido.h"
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::sales::returns {

using namespace zorda::framework;

LibraryGlobal<TF_AprovacaoTituloPagarDetalhe> F_AprovacaoTituloPagarDetalhe;
AberturaTituloReceberConsulta abreTituloReceberConsulta;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// The title with its agent (a title without agent gives no row), its one order and that order's invoices.
constexpr const char* kDetalhes =
    "SELECT X.SEQUENCIAL_TITULO_RECEBER, X.NUMERO_TITULO, X.SEQUENCIAL_PEDIDO, X.REPRESENTANTE,\n"
    "       SUBSTR(ZORDA_VEN.NOTAS_PEDIDO(X.SEQUENCIAL_PEDIDO), 1, 100) NOTA_SAIDA\n"
    "  FROM (SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO,\n"
    "               (SELECT DISTINCT RT.SEQUENCIAL_PEDIDO FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
    "                 WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) SEQUENCIAL_PEDIDO,\n"
    "               LPAD(R.CODIGO_REPRESENTANTE, 8, '0') || ' - ' || R.RAZAO_SOCIAL REPRESENTANTE\n"
    "          FROM ZORDA_FIN.TITULO_RECEBER T\n"
    "          JOIN ZORDA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE\n"
    "         WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber) X";

constexpr const char* kInstrucao =
    "SELECT I.DATA, I.CODIGO_INSTRUCAO_COBRANCA, I.USUARIO, I.COMPLEMENTO, I.SEQUENCIAL_INSTRUCAO_RECEBER,\n"
    "       I.SEQUENCIAL_TITULO_RECEBER, I.USUARIO_CRIACAO USERNAME, C.DESCRICAO, RE.NUMERO_REMESSA, RE.DATA_REMESSA,\n"
    "       RT.DATA_RETORNO, RT.SEQUENCIAL_RETORNO, SUBSTR(I.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, I.OBSERVACAO\n"
    "  FROM ZORDA_FIN.INSTRUCAO_TITULO I\n"
    "  JOIN ZORDA_FIN.INSTRUCAO_COBRANCA C ON C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA\n"
    "  LEFT JOIN ZORDA_FIN.REMESSA RE ON RE.SEQUENCIAL_REMESSA = I.SEQUENCIAL_REMESSA\n"
    "  LEFT JOIN ZORDA_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = I.SEQUENCIAL_RETORNO\n"
    " WHERE I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
    " ORDER BY I.DATA, I.SEQUENCIAL_INSTRUCAO_RECEBER";

// The order's items with a discount, their reasons, their kind and the commission taken off the order.
constexpr const char* kComissao =
    "SELECT P.DESCRICAO \"Produto\", I.QUANTIDADE_DEVOLVIDA \"Qtd Devolvida\", I.DESCONTO \"Desconto\",\n"
    "       SUM(I.DESCONTO) OVER () DESCONTO_TOTAL, M.DESCRICAO \"Motivo\",\n"
    "       NVL((SELECT SUM(C.VALOR) FROM ZORDA_FIN.CONTA_CORRENTE_AGENTE C\n"
    "              LEFT JOIN ZORDA_FIN.ESPECIE_COMISSAO E ON E.SEQUENCIAL_ESPECIE_COMISSAO = C.SEQUENCIAL_ESPECIE_COMISSAO\n"
    "             WHERE C.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND NVL(E.OPERACAO, 'D') = 'D'), 0) \"Desc. Comissão\",\n"
    "       CASE I.TIPO_DEVOLUCAO WHEN 'D' THEN 'Devolução' WHEN 'B' THEN 'Bonificação' WHEN 'Q' THEN 'Quebra de Peso'\n"
    "                             WHEN 'R' THEN 'Refaturamento' END \"TIPO_DEVOLUÇÃO\"\n"
    "  FROM ZORDA_VEN.ITEM_PEDIDO I\n"
    "  JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = I.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido AND NVL(I.DESCONTO, 0) <> 0\n"
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";

constexpr const char* kContaCorrente =
    "SELECT C.*, CASE WHEN C.TIPO_LIBERACAO = 'D' THEN 'D' ELSE 'C' END TIPO,\n"
    "       SUM(CASE WHEN NVL(C.TIPO_LIBERACAO, ' ') <> 'D' THEN C.VALOR_BASE END) OVER () VALOR_PEDIDO,\n"
    "       SUM(CASE WHEN NVL(C.TIPO_LIBERACAO, ' ') <> 'D' THEN C.VALOR END) OVER () VALOR_COMISSAO,\n"
    "       SUM(CASE WHEN C.TIPO_LIBERACAO = 'D' THEN C.VALOR END) OVER () EXTORNO_COMISSAO\n"
    "  FROM ZORDA_FIN.CONTA_CORRENTE_AGENTE C\n"
    " WHERE C.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    " ORDER BY C.DATA_CRIACAO, C.ID_CONTA_CORRENTE_AGENTE";

constexpr const char* kMascara = "##,###,##0.00";

void formatos(zorda::data::DataSet& d, std::initializer_list<const char*> campos) {
  for (const char* c : campos)
    if (zorda::data::Field* f = d.findField(QString::fromUtf8(c)))
      f->setDisplayFormat(QString::fromLatin1(kMascara));
}

TDBText* cabecalho(TComponent* owner, QWidget* parent, QGridLayout* grade, int coluna, const char* rotulo, const char* nome,
                   zorda::data::DataSource* ds, const char* campo) {
  grade->addWidget(new TLabel(owner, parent, QString::fromUtf8(nome) + QStringLiteral("_Label"), QString::fromUtf8(rotulo)), 0, coluna);
  auto* t = new TDBText(owner, parent, QString::fromUtf8(nome));
  t->setDataSource(ds);
  t->setDataField(QString::fromUtf8(campo));
  grade->addWidget(t, 1, coluna);
  return t;
}

void reabre(zorda::data::Query& q, const QString& parametro, const QVariant& valor) {
  q.close();
  q.paramByName(parametro).setValue(valor);
  q.open();
}

QVariant valorOuNulo(zorda::data::Query& q, const char* campo) {
  if (!q.isActive() || q.isEmpty())
    return QVariant();
  zorda::data::Field& f = q.fieldByName(QString::fromUtf8(campo));
  return f.isNull() ? QVariant() : f.value();
}

void recusaTituloReceber() {
  MessageDlg(texto("Título Receber ainda não está disponível: a tela \"Títulos a Receber\" (TF_Titulo_Receber_Novo) não está instalada."),
             TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
}

}  // namespace

void AbreTituloReceberConsulta(const AprovacaoTituloPagar& aprovacao, TComponent* owner) {
  // The approval list's refresh runs again however the title was left.
  struct Depois {
    const AprovacaoTituloPagar& a;
    ~Depois() {
      if (a.reativaAtualizacao)
        a.reativaAtualizacao();
    }
  } depois{aprovacao};
  if (!abreTituloReceberConsulta) {
    recusaTituloReceber();
    return;
  }
  abreTituloReceberConsulta(owner, static_cast<double>(static_cast<long long>(aprovacao.codigo_empresa)), aprovacao.sequencial_titulo_receber);
}

TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(TComponent* owner)
    : TF_Consult_Form(owner, QStringLiteral("F_AprovacaoTituloPagarDetalhe")) {
  setCaption(texto("Detalhes da Devolução"));
  resize(820, 520);
  b_detalhe->setCaption(texto("&Título Receber"));
  b_imprime->setCaption(QStringLiteral("&Pedido"));

  auto* layout = new QVBoxLayout(ClientArea);
  auto* grade = new QGridLayout;
  DBText_Pedido = cabecalho(this, ClientArea, grade, 0, "Pedido", "DBText_Pedido", &DS_Detalhes, "SEQUENCIAL_PEDIDO");
  DBText_NotaFiscal = cabecalho(this, ClientArea, grade, 1, "Nota Fiscal", "DBText_NotaFiscal", &DS_Detalhes, "NOTA_SAIDA");
  DBText_Titulo = cabecalho(this, ClientArea, grade, 2, "Título", "DBText_Titulo", &DS_Detalhes, "NUMERO_TITULO");
  DBText_Agente = cabecalho(this, ClientArea, grade, 3, "Agente", "DBText_Agente", &DS_Detalhes, "REPRESENTANTE");
  layout->addLayout(grade);

  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  TabInstrucoes = new TTabSheet(this, PageControl1, QStringLiteral("TabInstrucoes"), texto("Instruções"));
  TabItens = new TTabSheet(this, PageControl1, QStringLiteral("TabItens"), texto("Itens Devolvidos"));
  TabContaCorrente = new TTabSheet(this, PageControl1, QStringLiteral("TabContaCorrente"), texto("Conta Corrente"));
  auto grid = [this](TTabSheet* aba, const char* nome, zorda::data::DataSource* ds, std::vector<TColumn> colunas) {
    auto* l = new QVBoxLayout(aba);
    auto* g = new TDBGrid(this, aba, QString::fromUtf8(nome));
    g->setDataSource(ds);
    g->setColumns(std::move(colunas));
    g->ReadOnly = true;
    l->addWidget(g);
    return g;
  };
  DBGridInstrucao = grid(TabInstrucoes, "DBGridInstrucao", &DS_Instrucao,
                         {{QStringLiteral("DATA"), QStringLiteral("Data"), 80},
                          {QStringLiteral("USERNAME"), texto("Usuário"), 90},
                          {QStringLiteral("DESCRICAO"), texto("Descrição"), 200},
                          {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento"), 120},
                          {QStringLiteral("OBSERVACAO_MOSTRAR"), texto("Observação"), 250}});
  DBGridComissao = grid(TabItens, "DBGridComissao", &DS_Comissao,
                        {{QStringLiteral("Produto"), QStringLiteral("Produto"), 250},
                         {QStringLiteral("Qtd Devolvida"), QStringLiteral("Qtde Devolvida"), 100},
                         {QStringLiteral("Desconto"), QStringLiteral("Desconto"), 90},
                         {QStringLiteral("Motivo"), QStringLiteral("Motivo"), 200},
                         {texto("TIPO_DEVOLUÇÃO"), QStringLiteral("Tipo"), 110}});
  DBGridContaCorrente = grid(TabContaCorrente, "DBGridContaCorrente", &DS_ContaCorrente,
                             {{QStringLiteral("TIPO"), QStringLiteral("Tipo"), 40},
                              {QStringLiteral("DATA_CRIACAO"), texto("Data Criação"), 90},
                              {QStringLiteral("USUARIO"), texto("Usuário"), 90},
                              {QStringLiteral("DATA"), texto("Liberação"), 90},
                              {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 110},
                              {QStringLiteral("VALOR"), texto("Comissão"), 90},
                              {QStringLiteral("VALOR_BASE"), QStringLiteral("Valor Base"), 100},
                              {QStringLiteral("ALIQUOTA_COMISSAO"), texto("Alíquota"), 70}});
  layout->addWidget(PageControl1, 1);

  auto* rodape = new QGridLayout;
  auto total = [&](int coluna, const char* rotulo, const char* nome, const char* campo) {
    rodape->addWidget(new TLabel(this, ClientArea, QString::fromUtf8(nome) + QStringLiteral("_Label"), texto(rotulo)), 0, coluna);
    auto* t = new TDBText(this, ClientArea, QString::fromUtf8(nome));
    t->setDataSource(&DS_ContaCorrente);
    t->setDataField(QString::fromUtf8(campo));
    rodape->addWidget(t, 1, coluna);
    return t;
  };
  DBText_ValorPedido = total(0, "Total Valor Base", "DBText_ValorPedido", "VALOR_PEDIDO");
  DBText_ValorComissao = total(1, "Comissão", "DBText_ValorComissao", "VALOR_COMISSAO");
  DBText_ExtornoComissao = total(2, "Extorno Comissão", "DBText_ExtornoComissao", "EXTORNO_COMISSAO");
  layout->addLayout(rodape);

  PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
  TituloReceber1 = new TMenuItem(this, PopupMenu1, QStringLiteral("TituloReceber1"), texto("Título Receber"),
                                 ShortCut('T', Qt::ControlModifier));
  PopupMenu = PopupMenu1;

  for (zorda::data::Query* q : {&Q_Detalhes, &Q_Instrucao, &Q_Comissao, &Q_ContaCorrente})
    q->setConnection(&DataModule_Library->Database1);
  Q_Detalhes.sql().setText(QString::fromUtf8(kDetalhes));
  Q_Instrucao.sql().setText(QString::fromUtf8(kInstrucao));
  Q_Comissao.sql().setText(QString::fromUtf8(kComissao));
  Q_ContaCorrente.sql().setText(QString::fromUtf8(kContaCorrente));
  Q_Comissao.afterOpen = [](zorda::data::DataSet& d) { formatos(d, {"Qtd Devolvida", "Desconto", "Desc. Comissão"}); };
  Q_ContaCorrente.afterOpen = [](zorda::data::DataSet& d) {
    formatos(d, {"VALOR", "VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_PEDIDO", "VALOR_COMISSAO", "EXTORNO_COMISSAO"});
  };

  b_detalhe->OnClick = [this](TComponent* s) { b_detalheClick(s); };
  TituloReceber1->OnClick = [this](TComponent* s) { b_detalheClick(s); };
  b_imprime->OnClick = [this](TComponent* s) { b_imprimeClick(s); };
}

TF_AprovacaoTituloPagarDetalhe::~TF_AprovacaoTituloPagarDetalhe() {
  destroyComponents();
  if (F_AprovacaoTituloPagarDetalhe == this)
    F_AprovacaoTituloPagarDetalhe = nullptr;
}

void TF_AprovacaoTituloPagarDetalhe::FormShow(TComponent* Sender) {
  TF_Consult_Form::FormShow(Sender);
  // What opens is shown even when a later query fails.
  PageControl1->setActivePage(TabInstrucoes);
  b_imprime->setEnabled(!titulo_historico);
  if (titulo_historico) {
    reabre(Q_Detalhes, QStringLiteral("sequencial_titulo_receber"), titulo_caller);
    reabre(Q_Instrucao, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), titulo_caller);
    reabre(Q_Comissao, QStringLiteral("sequencial_pedido"), pedido_historico);
    reabre(Q_ContaCorrente, QStringLiteral("sequencial_pedido"), pedido_historico);
  } else {
    reabre(Q_Detalhes, QStringLiteral("sequencial_titulo_receber"), aprovacao.sequencial_titulo_receber);
    reabre(Q_Instrucao, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), valorOuNulo(Q_Detalhes, "SEQUENCIAL_TITULO_RECEBER"));
    const QVariant pedido = valorOuNulo(Q_Detalhes, "SEQUENCIAL_PEDIDO");
    reabre(Q_Comissao, QStringLiteral("sequencial_pedido"), pedido);
    reabre(Q_ContaCorrente, QStringLiteral("sequencial_pedido"), pedido);
  }
}

void TF_AprovacaoTituloPagarDetalhe::b_detalheClick(TComponent*) {
  if (!titulo_historico) {
    AbreTituloReceberConsulta(aprovacao, this);
    return;
  }
  if (!abreTituloReceberConsulta) {
    recusaTituloReceber();
    return;
  }
  abreTituloReceberConsulta(this, RetornaEmpresa().toDouble(), titulo_caller);
}

void TF_AprovacaoTituloPagarDetalhe::b_imprimeClick(TComponent*) {
  if (titulo_historico)
    return;
  const QVariant pedido = valorOuNulo(Q_Detalhes, "SEQUENCIAL_PEDIDO");
  // No return is in progress here: the wizard holds the order on an empty one of the order's company.
  DevolucaoEmAndamento devolucao;
  if (!pedido.isNull()) {
    auto empresa = novaQuery(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"));
    empresa->paramByName(QStringLiteral("P")).setValue(pedido);
    empresa->open();
    if (!empresa->isEmpty())
      devolucao.empresa_devolucao = empresa->field(0).asFloat();
  }
  auto* assistente = zorda::ui::create<TF_DevolucaoMercadoriaAssistente>(this, &devolucao);
  F_DevolucaoMercadoriaAssistente = assistente;
  TF_DevolucaoDigitacaoPedido* editor = nullptr;
  struct Libera {
    TF_DevolucaoMercadoriaAssistente* assistente;
    TF_DevolucaoDigitacaoPedido*& editor;
    ~Libera() {
      if (editor)
        editor->Free();
      assistente->Free();
    }
  } libera{assistente, editor};
  editor = zorda::ui::create<TF_DevolucaoDigitacaoPedido>(this, assistente);
  F_DevolucaoDigitacaoPedido = editor;
  assistente->abrePedido(pedido.isNull() ? 0 : pedido.toDouble());
  HabilitaControles(editor, false);
  editor->B_Sair->setEnabled(true);
  editor->somente_leitura = true;
  zorda::data::Query* q = &assistente->Q_Pedido;
  editor->AlteraRegistro(q);
}

namespace {

// The demo launcher opens the details as the approval list does, on one of its titles; no approval
// list runs there, so there is no refresh to restart.
const ScreenRegistration registro({QStringLiteral("TF_AprovacaoTituloPagarDetalhe"), {QStringLiteral("SEQUENCIAL_TITULO_RECEBER")},
                                   {QStringLiteral("79601")}, [](const QStringList& keys) {
                                     auto* f = zorda::ui::create<TF_AprovacaoTituloPagarDetalhe>(TApplication::current());
                                     F_AprovacaoTituloPagarDetalhe = f;
                                     f->aprovacao.sequencial_titulo_receber = keys.value(0).toDouble();
                                     auto empresa = novaQuery(QStringLiteral(
                                         "SELECT CODIGO_EMPRESA FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T"));
                                     empresa->paramByName(QStringLiteral("T")).setValue(f->aprovacao.sequencial_titulo_receber);
                                     empresa->open();
                                     f->aprovacao.codigo_empresa = empresa->isEmpty() ? 0 : empresa->field(0).asFloat();
                                     showModalAndFree(f);
                                   }});

}  // namespace

}  // namespace zorda::sales::returns
