#include "sales/orders/U_DigitacaoPedido.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/globallib/Preferencias.h"
#include "framework/services/U_SEFAZ.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedido_sql.h"

#include <QVBoxLayout>
#include <QHBoxLayout>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSet;
using zorda::data::DataSetState;

zorda::ui::LibraryGlobal<TF_DigitacaoPedido> F_DigitacaoPedido;

namespace {

bool g_somenteVisualizar = false;  // visualizaPedido's switch, one for the unit

QString texto(const char* s) { return QString::fromUtf8(s); }

}  // namespace

QColor corSituacaoPedido(const QString& s) {
  if (s == QStringLiteral("Pendente"))
    return QColor(30, 144, 255);
  if (s == QStringLiteral("Incompleto"))
    return QColor(Qt::red);
  if (s == texto("Em Expedição"))
    return QColor(60, 179, 113);
  if (s == QStringLiteral("Expedido"))
    return QColor(0, 128, 0);
  if (s == QStringLiteral("Aprovado"))
    return QColor(Qt::blue);
  if (s == QStringLiteral("Cancelado"))
    return QColor(140, 0, 140);
  if (s == QStringLiteral("Faturado"))
    return QColor(128, 128, 128);
  if (s == QStringLiteral("Reprovado"))
    return QColor(255, 111, 40);
  return QColor();
}

TF_DigitacaoPedido::TF_DigitacaoPedido(TComponent* owner) : TF_EntryGrid5(owner, QStringLiteral("F_DigitacaoPedido")) {
  setCaption(texto("Digitação Pedido Venda"));
  auto* layout = new QVBoxLayout(ClientArea);
  pnTop = new TPanel(this, ClientArea, QStringLiteral("pnTop"));
  auto* busca = new QHBoxLayout(pnTop);
  ComboEmpresa = new TComboBox(this, pnTop, QStringLiteral("ComboEmpresa"));
  ComboPeriodo = new TComboBox(this, pnTop, QStringLiteral("ComboPeriodo"));
  ComboPeriodo->setItems({QStringLiteral("Hoje"), QStringLiteral("Ontem"), QStringLiteral("Esta Semana"), QStringLiteral("Semana Passada"),
                          texto("Este Mês"), texto("Mês Passado"), QStringLiteral("Periodo Personalizado")});
  ComboPeriodo->setItemIndex(0);
  pnData = new TPanel(this, pnTop, QStringLiteral("pnData"));
  auto* datas = new QHBoxLayout(pnData);
  Data = new TDateTimePicker(this, pnData, QStringLiteral("Data"));
  DataFinal = new TDateTimePicker(this, pnData, QStringLiteral("DataFinal"));
  datas->addWidget(Data);
  datas->addWidget(new TLabel(this, pnData, QStringLiteral("lbA"), QStringLiteral("a")));
  datas->addWidget(DataFinal);
  pnData->setVisible(false);
  ComboTipoData = new TComboBox(this, pnTop, QStringLiteral("ComboTipoData"));
  ComboTipoData->setItems({QStringLiteral("Emitidos"), QStringLiteral("Faturados")});
  ComboTipoData->setItemIndex(0);
  ComboCampo = new TComboBox(this, pnTop, QStringLiteral("ComboCampo"));
  ComboCampo->setItems({texto("Número Pedido"), QStringLiteral("Categoria"), QStringLiteral("Romaneio"), QStringLiteral("Cliente"),
                        QStringLiteral("CNPJ/CPF Cliente"), QStringLiteral("Equipe de Venda"), texto("Região de Venda")});
  ComboCampo->setItemIndex(0);
  ComboOperador = new TComboBox(this, pnTop, QStringLiteral("ComboOperador"));
  ComboOperador->setItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("="),
                           QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")});
  ComboOperador->setItemIndex(3);
  Word_Search = new TEdit(this, pnTop, QStringLiteral("Word_Search"));
  auto painelPesquisa = [&](const char* painel, const char* botao, const char* rotulo, TPanel*& p, TSpeedButton*& b, TLabel*& l) {
    p = new TPanel(this, pnTop, QLatin1String(painel));
    auto* h = new QHBoxLayout(p);
    b = new TSpeedButton(this, p, QLatin1String(botao), QStringLiteral("..."));
    l = new TLabel(this, p, QLatin1String(rotulo), QString());
    h->addWidget(b);
    h->addWidget(l);
    p->setVisible(false);
  };
  painelPesquisa("pnPesqCliente", "B_PesqCliente", "lbCliente", pnPesqCliente, B_PesqCliente, lbCliente);
  painelPesquisa("pnPesqEquipeVendas", "B_PesqEquipeVendas", "lbEquipeVendas", pnPesqEquipeVendas, B_PesqEquipeVendas, lbEquipeVendas);
  painelPesquisa("pnPesqRegiaoVenda", "B_PesqRegiaoVenda", "lbRegiaoVenda", pnPesqRegiaoVenda, B_PesqRegiaoVenda, lbRegiaoVenda);
  pnl_aguardando_liberacao_preco = new TPanel(this, pnTop, QStringLiteral("pnl_aguardando_liberacao_preco"));
  cb_somente_aguardando_liberacao = new TCheckBox(this, pnl_aguardando_liberacao_preco, QStringLiteral("cb_somente_aguardando_liberacao"),
                                                  texto("Somente Pedidos aguardando li&beração de preço"));
  (new QHBoxLayout(pnl_aguardando_liberacao_preco))->addWidget(cb_somente_aguardando_liberacao);
  for (QWidget* w : std::initializer_list<QWidget*>{ComboEmpresa, ComboPeriodo, pnData, ComboTipoData, ComboCampo, ComboOperador,
                                                    Word_Search, pnPesqCliente, pnPesqEquipeVendas, pnPesqRegiaoVenda,
                                                    pnl_aguardando_liberacao_preco})
    busca->addWidget(w);
  layout->addWidget(pnTop);

  gbSituacoes = new TGroupBox(this, ClientArea, QStringLiteral("gbSituacoes"));
  auto* situacoes = new QHBoxLayout(gbSituacoes);
  auto caixa = [&](const char* nome, const char* caption, const char* situacao) {
    auto* c = new TCheckBox(this, gbSituacoes, QLatin1String(nome), texto(caption));
    c->setChecked(true);
    if (situacao) {
      QPalette pal = c->palette();
      pal.setColor(QPalette::WindowText, corSituacaoPedido(texto(situacao)));
      c->setPalette(pal);
      c->OnClick = [this, c](TComponent*) { situacaoClick(c); };
    }
    situacoes->addWidget(c);
    return c;
  };
  cbIncompletos = caixa("cbIncompletos", " Incompletos", "Incompleto");
  cbPendentes = caixa("cbPendentes", " Pendentes", "Pendente");
  cbAprovados = caixa("cbAprovados", " Aprovados", "Aprovado");
  cbEmExpedicao = caixa("cbEmExpedicao", " Em Expedição", "Em Expedição");
  cbFaturados = caixa("cbFaturados", " Faturados", "Faturado");
  cbCancelados = caixa("cbCancelados", " Cancelados", "Cancelado");
  cbReprovados = caixa("cbReprovados", " Reprovados", "Reprovado");
  cbExpedidos = caixa("cbExpedidos", " Expedidos", "Expedido");
  cbTodasSituacoes = caixa("cbTodasSituacoes", " &Todas Situações ", nullptr);
  cbTodasSituacoes->OnClick = [this](TComponent*) { TodasSituacoesClick(); };
  layout->addWidget(gbSituacoes);

  view_Pedido = new TcxGridDBBandedTableView(this, ClientArea, QStringLiteral("view_Pedido"));
  view_Pedido->setDataSource(&DS_MainTable);
  layout->addWidget(view_Pedido, 3);
  cxGridBandTV = view_Pedido;
  configuraGrade();

  pnlBottom = new TPanel(this, ClientArea, QStringLiteral("pnlBottom"));
  auto* rodape = new QHBoxLayout(pnlBottom);
  auto dica = [&](const char* nome, const char* hint) {
    auto* b = new TSpeedButton(this, pnlBottom, QLatin1String(nome), QString());
    b->setHint(texto(hint));
    b->setText(texto(hint));
    rodape->addWidget(b);
    return b;
  };
  btnSelecionarTodos = dica("btnSelecionarTodos", "Selecionar Todos");
  btnDesmarcarTodos = dica("btnDesmarcarTodos", "Desmarcar Todos");
  btnInverterSelecao = dica("btnInverterSelecao", "Inverter Seleção");
  btnExportarExcel = dica("btnExportarExcel", "Exportar para Excel");
  btnExpandir = dica("btnExpandir", "Expandir Ítens");
  btnRetrair = dica("btnRetrair", "Retrair Ítens");
  cxButton1 = new TcxButton(this, pnlBottom, QStringLiteral("cxButton1"), QString());
  cxButton1->setVisible(false);
  rodape->addWidget(cxButton1);
  layout->addWidget(pnlBottom);
  Panel1 = new TPanel(this, ClientArea, QStringLiteral("Panel1"));
  auto* comandos = new QHBoxLayout(Panel1);
  B_Carregamento = new TSpeedButton(this, Panel1, QStringLiteral("B_Carregamento"), QStringLiteral("&Gerar Romaneio"));
  B_Cancela = new TSpeedButton(this, Panel1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
  B_Cancela->setHint(QStringLiteral("Cancelar Pedido"));
  B_MoverPedido = new TSpeedButton(this, Panel1, QStringLiteral("B_MoverPedido"), QStringLiteral("&Mover"));
  B_MoverPedido->setHint(QStringLiteral("Mover o pedido para outra Empresa"));
  for (QWidget* w : std::initializer_list<QWidget*>{B_Carregamento, B_Cancela, B_MoverPedido})
    comandos->addWidget(w);
  layout->addWidget(Panel1);
  B_Pesquisa_Principal->setText(QStringLiteral("Est&oque"));
  B_Pesquisa_Principal->setVisible(true);
  B_Exclui->setVisible(false);
  Localiza1 = new zorda::ui::TMenuItem(this, PopupMenu1, QStringLiteral("Localiza1"), QStringLiteral("Localiza"));
  Estoque1 = new zorda::ui::TMenuItem(this, PopupMenu1, QStringLiteral("Estoque1"), QStringLiteral("Estoque"));
  conectaComandos();

  MainTable->sql().setText(sql::mainTable());
  UPD_MainTable.modifySql().setText(sql::modificaPedido());
  UPD_MainTable.insertSql().setText(sql::inserePedido());
  UPD_MainTable.deleteSql().setText(QString::fromLatin1(sql::excluiPedido));
  MainTable->afterInsert = [this](DataSet& ds) { MainTableAfterInsert(ds); };
  MainTable->beforePost = [this](DataSet& ds) { MainTableBeforePost(ds); };
  MainTable->beforeDelete = [this](DataSet& ds) { MainTableBeforeDelete(ds); };
  MainTable->beforeEdit = [this](DataSet& ds) { MainTableBeforeEdit(ds); };
  MainTable->onNewRecord = [this](DataSet& ds) { MainTableNewRecord(ds); };
  MainTable->afterCancel = [this](DataSet& ds) { MainTableAfterCancel(ds); };

  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  for (zorda::data::Query* q : {&Q_Observacoes, &Q_ItemPedido, &Q_Empresa, &Q_Parametros, &Q_VerificaPermissao, &Q_Funcionario})
    q->setConnection(db);
  Q_Observacoes.setCachedUpdates(true);
  Q_Observacoes.sql().setText(QString::fromUtf8(sql::observacoes));
  UPD_Observacoes.modifySql().setText(QString::fromUtf8(sql::modificaObservacoes));
  Q_Observacoes.setUpdateObject(&UPD_Observacoes);
  Q_Observacoes.afterPost = [this](DataSet& ds) { Q_ObservacoesAfterPost(ds); };
  Q_ItemPedido.setCachedUpdates(true);
  Q_ItemPedido.sql().setText(QString::fromUtf8(sql::itensPedidosListados));
  Q_ItemPedido.beforeOpen = [this](DataSet& ds) { Q_ItemPedidoBeforeOpen(ds); };
  Q_Empresa.sql().setText(QString::fromUtf8(sql::empresa));
  Q_Empresa.afterOpen = [this](DataSet& ds) { Q_EmpresaAfterOpen(ds); };
  Q_Empresa.afterScroll = [this](DataSet& ds) { Q_EmpresaAfterScroll(ds); };
  Q_Parametros.sql().setText(QString::fromUtf8(sql::parametros));
  Q_VerificaPermissao.sql().setText(QString::fromUtf8(sql::verificaPermissao));
  Q_Funcionario.sql().setText(QString::fromUtf8(sql::funcionario));
}

TF_DigitacaoPedido::~TF_DigitacaoPedido() {
  destroyComponents();
}

double TF_DigitacaoPedido::empresaSelecionada() const {
  return Q_Empresa.isActive() && !Q_Empresa.isEmpty() ? Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0;
}


void TF_DigitacaoPedido::FormCreate(TComponent* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  SqlItemPedido = Q_ItemPedido.sql().text();
  MainTableOriginal = MainTable->sql().text();
  Q_Empresa.close();
  Q_Empresa.open();
  const double empresa = RetornaEmpresa().toDouble();
  QStringList nomes;
  for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
    nomes << Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
  ComboEmpresa->setItems(nomes);
  if (Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), empresa))
    ComboEmpresa->setItemIndex(Q_Empresa.recNo() - 1);
  F_SEFAZ_ = zorda::ui::create<zorda::framework::services::TF_SEFAZ>(this);
  zorda::framework::services::F_SEFAZ = F_SEFAZ_;
  validarGravacaoPedido = true;
  Q_VerificaPermissao.close();
  Q_VerificaPermissao.paramByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario());
  Q_VerificaPermissao.open();
  B_Cancela->setEnabled(!Q_VerificaPermissao.isEmpty() &&
                        Q_VerificaPermissao.fieldByName(QStringLiteral("CANCELAR_PEDIDO")).asInteger() == 1);
  Q_Parametros.close();
  Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaSelecionada());
  Q_Parametros.open();
  vFiltro_digitacao_pedido = Q_Parametros.isEmpty() ? QString() : Q_Parametros.fieldByName(QStringLiteral("FILTRO_DIGITACAO_PEDIDO")).asString();
  vGerarRomaneioPedido = RetornaConfig(QStringLiteral("gerar_romaneio_pedido")).toInt();
  B_Carregamento->setVisible(vGerarRomaneioPedido != 0);
}

void TF_DigitacaoPedido::FormShow(TComponent* Sender) {
  SqlItemPedido = Q_ItemPedido.sql().text();
  origem = QStringLiteral("CA");
  const QDate hoje = RetornaDataServidor().date();
  Data->setDate(hoje);
  DataFinal->setDate(hoje);
  TF_EntryGrid5::FormShow(Sender);
  Log.clear();
  MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaSelecionada());
  auto q = novaQuery(QStringLiteral("select /*PRG# 0263*/ controla_numeracao_pedido, calculo_faturamento from zorda.config_zorda"));
  q->open();
  if (!q->isEmpty()) {
    v_controla_numeracao_pedido = q->field(0).asFloat();
    vCalculoFaturamento = q->field(1).asString();
  }
  Q_Funcionario.close();
  Q_Funcionario.open();
  cb_somente_aguardando_liberacao->setChecked(false);
  pnl_aguardando_liberacao_preco->setVisible(!Q_Funcionario.isEmpty() && Q_Funcionario.field(0).asInteger() == 1);
  ChamadaTelaDetalhe = false;
  try {
    LePreferenciaUsuario(Name(), gbSituacoes);
  } catch (...) {
    // A preference that cannot be read leaves the boxes as they are.
  }
}

void TF_DigitacaoPedido::FormDestroy(TComponent* Sender) {
  TF_EntryGrid5::FormDestroy(Sender);
  if (F_SEFAZ_) {
    F_SEFAZ_->Free();
    F_SEFAZ_ = nullptr;
  }
  zorda::framework::services::F_SEFAZ = nullptr;
}

void TF_DigitacaoPedido::visualizaPedido(bool somenteVisualizar) { g_somenteVisualizar = somenteVisualizar; }
bool TF_DigitacaoPedido::somenteVisualizacao() { return g_somenteVisualizar; }

void TF_DigitacaoPedido::MainTableAfterInsert(DataSet& ds) {
  if (F_DigitacaoPedidoDetalhe.get())
    F_DigitacaoPedidoDetalhe->CodigoIndiceTabela = 0;
  Log.clear();
  auto seq = novaQuery(QString::fromLatin1(sql::sequenciaPedido));
  seq->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaSelecionada());
  seq->open();
  QString sequencia = seq->isEmpty() ? QString() : seq->field(0).asString();
  if (seq->isEmpty() || seq->field(0).isNull())
    sequencia = QStringLiteral("Zorda_Ven.SQ_Pedido");
  vExibirQtdeNegociadaMixProduto = false;
  vQtdeNegociadaPorItem = false;
  const double pedido = ProximoSequencial(sequencia);
  auto campo = [&ds](const char* nome) -> zorda::data::Field& { return ds.fieldByName(QString::fromLatin1(nome)); };
  campo("SEQUENCIAL_PEDIDO").setValue(pedido);
  campo("CODIGO_EMPRESA").setValue(empresaSelecionada());
  campo("USUARIO_DIGITACAO").setValue(RetornaUsuario());
  bool ok = false;
  const int regiao = RegVenda().trimmed().toInt(&ok);
  campo("SEQUENCIAL_REGIAO_VENDA").setValue(ok ? regiao : 0);
  const QString equipe = EqpVenda().trimmed();
  if (vFiltro_digitacao_pedido == QStringLiteral("E") && !equipe.isEmpty() && equipe != QStringLiteral("0")) {
    campo("CODIGO_EQUIPE_VENDA").setValue(equipe);
    campo("ID_EQUIPE_VENDA").setValue(RetornaValor(QStringLiteral("ZORDA_VEN.EQUIPE_VENDA"), QStringLiteral("ID_EQUIPE_VENDA"),
                                                   QStringLiteral("CODIGO_EQUIPE_VENDA"), QString(), equipe));
    campo("DESCRICAO_EQUIPE_VENDA").setValue(lbEquipeVendas->text());
  }
  const QDateTime agora = RetornaDataServidor();
  const QDate hoje = agora.date();
  campo("MERCADO").setValue(QStringLiteral("I"));
  campo("SITUACAO").setValue(QStringLiteral("A"));
  campo("DATA_CHEGADA").setValue(QDateTime(hoje, QTime(0, 0)));
  campo("CRIACAO").setValue(agora);
  campo("DATA_EMISSAO").setValue(QDateTime(Data->Date() > hoje ? Data->Date() : hoje, QTime(0, 0)));
  campo("PERCENTUAL_FATURAMENTO").setValue(QStringLiteral("0"));
  campo("PERCENTUAL_RECEBIMENTO").setValue(QStringLiteral("0"));
  campo("NUMERO_PEDIDO").setValue(pedido);
  campo("ORDEM_CARREGAMENTO").setValue(0);
  campo("REGIAO_VENDA").setValue(lbRegiaoVenda->text());
  campo("TIPO_FRETE").setValue(QStringLiteral("C"));
  for (const char* c : {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "PEDIDO_PLATAFORMA", "VALOR_FRETE",
                        "DISTRIBUICAO_REDE", "FECHADO", "COBRAR_FRETE_VENDA", "REENTREGA"})
    campo(c).setValue(0);
  campo("SITUACAO_PED").setValue(QStringLiteral("Incompleto"));
  if (!Q_Empresa.isEmpty())
    campo("CODIGO_MODALIDADE_FRETE").setValue(Q_Empresa.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).value());
  campo("DESCRICAO_CARTAO_SITUACAO").setValue(texto("Aguardando geração do link."));
  if (origem == QStringLiteral("BO") && CODIGO_CLIENTE_REFATURAMENTO > 0)
    campo("CODIGO_ENTIDADE_CLIENTE").setValue(CODIGO_CLIENTE_REFATURAMENTO);
  defineOrigemPedido();
  if (v_controla_numeracao_pedido == 1) {
    // Written at once, before the order itself: it stays even when the order is never saved.
    auto ins = novaQuery(QString::fromLatin1(sql::ocorrenciaPedido));
    ins->paramByName(QStringLiteral("id_ocorrencia_pedido")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_OCORRENCIA_PEDIDO")));
    ins->paramByName(QStringLiteral("sequencial_pedido")).setValue(pedido);
    ins->paramByName(QStringLiteral("codigo_empresa")).setValue(empresaSelecionada());
    ins->paramByName(QStringLiteral("usuario")).setValue(RetornaUsuario());
    ins->execSql();
  }
  verificaPedidoPedentes();
  verificaPedidoEntregaFutura();
}

void TF_DigitacaoPedido::defineOrigemPedido() {
  if (origem == QStringLiteral("BO"))
    MainTable->fieldByName(QStringLiteral("ORIGEM")).setValue(QStringLiteral("R"));
}

void TF_DigitacaoPedido::verificaPedidoPedentes() {
  if (!Q_Parametros.isActive())
    Q_Parametros.open();
  if (Q_Parametros.isEmpty() || Q_Parametros.fieldByName(QStringLiteral("EMITIR_ALERTA_PEDIDO_PENDENTE")).asInteger() != 1)
    return;
  auto q = novaQuery(QString::fromLatin1(sql::pedidosPendentes));
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaSelecionada());
  q->open();
  if (q->isEmpty())
    return;
  const QString base = texto("Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações.");
  if (Q_Parametros.fieldByName(QStringLiteral("CANCELAR_AUT_PEDIDOS")).asInteger() != 1)
    MessageDlg(base, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  else
    MessageDlg(base + texto(" Não havendo atualizações o pedido será cancelado em ") + q->field(0).asString() + QStringLiteral(" dias!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

void TF_DigitacaoPedido::verificaPedidoEntregaFutura() {
  if (!Q_Parametros.isActive())
    Q_Parametros.open();
  if (Q_Parametros.isEmpty() || Q_Parametros.fieldByName(QStringLiteral("EMITIR_ALERT_PEDIDO_DT_FUTURA")).asInteger() != 1)
    return;
  auto q = novaQuery(QString::fromLatin1(sql::pedidosEntregaFutura));
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaSelecionada());
  q->open();
  if (!q->isEmpty())
    MessageDlg(texto("Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os pedidos para evitar"
                     " futuros problemas!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

QDate TF_DigitacaoPedido::calculaDataLimiteUteis(const QDate& emissao, int dias, double empresa) {
  QDate data = emissao;
  auto q = novaQuery(QString::fromLatin1(sql::vencimentoProrrogado));
  for (int i = 0; i < dias; ++i) {
    q->close();
    q->paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    q->paramByName(QStringLiteral("data")).setValue(QDateTime(data.addDays(1), QTime(0, 0)));
    q->open();
    data = q->field(0).asDateTime().date();
  }
  return data;
}

void TF_DigitacaoPedido::MainTableAfterPost(DataSet& ds) {
  if (vSelecao) {
    vSelecao = false;
    return;
  }
  if (!validarGravacaoPedido)
    return;
  TF_EntryGrid5::MainTableAfterPost(ds);
  if (F_DigitacaoPedidoDetalhe.get()) {
    F_DigitacaoPedidoDetalhe->DBEdit5->setEnabled(false);
    F_DigitacaoPedidoDetalhe->B_TabelaPreco->setEnabled(false);
    F_DigitacaoPedidoDetalhe->corEdicao(F_DigitacaoPedidoDetalhe->DBEdit5, false, true);
  }
  if (F_DigitacaoPedidoDetalhe.get() && F_DigitacaoPedidoDetalhe->CheckBox1->isChecked())
    verificaDataEntrega();
  else
    focaRepresentante();
  vSelecao = false;
}

void TF_DigitacaoPedido::verificaDataEntrega() {
  if (!Q_Parametros.isActive())
    Q_Parametros.open();
  const int dias = Q_Parametros.isEmpty() ? 0 : Q_Parametros.fieldByName(QStringLiteral("DIAS_MAXIMO_ENTREGA")).asInteger();
  const bool uteis = !Q_Parametros.isEmpty() &&
                     Q_Parametros.fieldByName(QStringLiteral("TIPO_DIAS_MAXIMO_ENTREGA")).asString() == QStringLiteral("U");
  const QDate emissao = MainTable->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date();
  const QDate entrega = MainTable->fieldByName(QStringLiteral("DATA_ENTREGA")).asDateTime().date();
  const QDate limite = uteis ? calculaDataLimiteUteis(emissao, dias, MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat())
                             : emissao.addDays(dias);
  if (entrega > limite || emissao > entrega) {
    MessageDlg(texto("Data de Entrega ultrapassou o limite permitido de ") + QString::number(dias) + QStringLiteral(" dias") +
                   (uteis ? texto(" úteis") : QString()) +
                   texto("! Verificar o Parametro \"Dias Máximo Entrega\" nos cadastro de Parametro Comercial!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
}

void TF_DigitacaoPedido::focaRepresentante() {
  TF_DigitacaoPedidoDetalhe* e = F_DigitacaoPedidoDetalhe.get();
  if (!e)
    return;
  // The representative field gets the focus only when it can take it (an order in edit keeps its
  // representative, the field is disabled, and the focus stays where it was). The sales-team field,
  // the agent/client panel and the page control would be tried only after a failed attempt, and
  // giving the focus to a control able to take it does not fail.
  if (e->DBEdit1->isEnabled() && e->DBEdit1->isVisible())
    e->DBEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_DigitacaoPedido::Registra_Log_Zorda(QString& textoLog, const QString& acao, const QString& form) {
  if (RetornaConfig(QStringLiteral("ativa_log_auditoria")).toInt() != 0 || RetornaConfig(QStringLiteral("ativa_log_auditoria")).isNull())
    return;
  try {
    auto q = novaQuery(QString::fromLatin1(sql::logZorda));
    q->paramByName(QStringLiteral("FORM")).setValue(form);
    q->paramByName(QStringLiteral("ACTION")).setValue(acao);
    q->paramByName(QStringLiteral("OBSERVACAO")).setValue(textoLog);
    q->execSql();
  } catch (...) {
    // A failure to log never stops the user's action.
  }
  textoLog.clear();
}

void TF_DigitacaoPedido::geraRegistroNumeroReservado() {
  const QVariant pedido = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
  auto apaga = novaQuery(QString::fromLatin1(sql::apagaReserva));
  apaga->paramByName(QStringLiteral("sequencial_pedido")).setValue(pedido);
  apaga->execSql();
  const zorda::data::Field& numero = MainTable->fieldByName(QStringLiteral("NUMERO_RESERVADO_NOTA"));
  if (numero.isNull() || numero.asFloat() == 0)
    return;
  const QVariant serie = MainTable->fieldByName(QStringLiteral("SERIE_RESERVADO_NOTA")).value();
  auto outro = novaQuery(QString::fromLatin1(sql::reservaDeOutro));
  outro->paramByName(QStringLiteral("serie_reservada")).setValue(serie);
  outro->paramByName(QStringLiteral("numero_reservado")).setValue(numero.value());
  outro->paramByName(QStringLiteral("sequencial_pedido")).setValue(pedido);
  outro->open();
  if (!outro->isEmpty()) {
    MessageDlg(texto("Numeração de Nota Fiscal Reservada não permitida! ") + outro->field(0).asString() + QStringLiteral("! Verifique!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  auto ins = novaQuery(QString::fromLatin1(sql::insereReserva));
  ins->paramByName(QStringLiteral("id")).setValue(ProximoSequencial(QStringLiteral("zorda_mat.sq_inutilizacao_nfe")));
  ins->paramByName(QStringLiteral("serie")).setValue(serie);
  ins->paramByName(QStringLiteral("numero")).setValue(numero.value());
  ins->paramByName(QStringLiteral("motivo")).setValue(texto("Numeração Reservada para o Pedido ") +
                                                      MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asString());
  ins->paramByName(QStringLiteral("codigo_empresa")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  ins->paramByName(QStringLiteral("sequencial_pedido")).setValue(pedido);
  ins->execSql();
}

void TF_DigitacaoPedido::MainTableBeforeDelete(DataSet& ds) {
  auto apaga = novaQuery(QString::fromLatin1(sql::apagaReserva));
  apaga->paramByName(QStringLiteral("sequencial_pedido")).setValue(ds.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
  apaga->execSql();
}

void TF_DigitacaoPedido::MainTableBeforeEdit(DataSet&) { vSelecao = false; }

void TF_DigitacaoPedido::MainTableNewRecord(DataSet&) {
  if (F_DigitacaoPedidoDetalhe.get())
    F_DigitacaoPedidoDetalhe->DBEdit1->setEnabled(true);
}

void TF_DigitacaoPedido::MainTableAfterCancel(DataSet&) {
  if (!Q_Observacoes.isActive())
    return;
  if (Q_Observacoes.state() == DataSetState::Edit || Q_Observacoes.state() == DataSetState::Insert)
    Q_Observacoes.cancel();
  Q_Observacoes.cancelUpdates();
}

void TF_DigitacaoPedido::MainTableAfterOpen(DataSet& ds) {
  TF_EntryGrid5::MainTableAfterOpen(ds);
  ds.fieldByName(QStringLiteral("DESCONTO_PROMOCIONAL")).setDisplayFormat(QStringLiteral(",0.000000"));
  for (const char* c : {"DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE"})
    ds.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
  // A tick of the grid's "Imprime" mark posts at once, without the order's validation.
  if (zorda::data::Field* marca = ds.findField(QStringLiteral("SELECIONA")))
    marca->onChange = [this](zorda::data::Field&) { vSelecao = true; };
  carregaItensPedidos();
}

void TF_DigitacaoPedido::carregaItensPedidos() {
  if (MainTable->isEmpty()) {
    Q_ItemPedido.close();
    return;
  }
  LimpaClausulaIn(2);
  MainTable->disableControls();
  for (; !MainTable->eof(); MainTable->next())
    InsereClausulaIn(2, MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat());
  MainTable->first();
  MainTable->enableControls();
  Q_ItemPedido.close();
  Q_ItemPedido.sql().setText(SqlItemPedido);
  SubstituiSQL(Q_ItemPedido, QStringLiteral("/*FILTRO*/"),
               QStringLiteral(" AND IT.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2) "));
  Q_ItemPedido.open();
}

void TF_DigitacaoPedido::Q_ItemPedidoBeforeOpen(DataSet&) {
  Q_ItemPedido.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  Q_ItemPedido.paramByName(QStringLiteral("CODIGO_INDICE")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_INDICE")).value());
}

void TF_DigitacaoPedido::Q_ObservacoesAfterPost(DataSet&) { Q_Observacoes.applyUpdates(); }

void TF_DigitacaoPedido::Q_EmpresaAfterOpen(DataSet&) {
  if (view_Pedido) {
    const bool razao = !Q_Empresa.isEmpty() && Q_Empresa.fieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).asString() == QStringLiteral("R");
    Q_EmpresaTituloNome = razao ? texto("Razão Social") : QStringLiteral("Nome Fantasia");
    std::vector<zorda::ui::TColumn> colunas = view_Pedido->Columns;
    for (zorda::ui::TColumn& c : colunas)
      if (c.FieldName == QStringLiteral("NOME_CLIENTE"))
        c.Title = Q_EmpresaTituloNome;
    view_Pedido->setColumns(std::move(colunas));
  }
  Q_EmpresaAfterScroll(Q_Empresa);
}

void TF_DigitacaoPedido::Q_EmpresaAfterScroll(DataSet&) {
  ProcessoSimplificadoExpedicaoManual =
      Q_Empresa.isEmpty() ? 0 : Q_Empresa.fieldByName(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")).asInteger();
}

}  // namespace zorda::sales::orders
