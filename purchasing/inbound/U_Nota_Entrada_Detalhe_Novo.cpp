#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/data/currency.h"
#include "purchasing/inbound/OutraTributacaoEntrada.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Frete_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/LogAuditoria.h"
#include "framework/globallib/Verificacoes.h"
#include "framework/services/Webhooks_API_Reclassificacao.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/ItemEntradaDesconto.h"
#include "purchasing/inbound/NotaEntradaGlobais.h"
#include "purchasing/inbound/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo_sql.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using consulta::executa;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;

LibraryGlobal<TF_Nota_Entrada_Detalhe_Novo> F_Nota_Entrada_Detalhe_Novo;

namespace {

const QString kFechar = QStringLiteral("&Fechar Nota");
const QString kReabrir = QStringLiteral("&Reabrir Nota");
const QString kMenu = QStringLiteral("background-color: #f0f0f0");
const QString kBranco = QStringLiteral("background-color: white");

[[noreturn]] void recusa(const QString& mensagem, TMsgDlgType tipo = TMsgDlgType::mtError) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

bool situacaoTravada(const QString& s) {
  return s == QLatin1String("F") || s == QLatin1String("C") || s == QLatin1String("R") || s == QLatin1String("O");
}

template <class T>
T* dbControl(TComponent* owner, QWidget* parent, const char* name, zorda::data::DataSource* ds, const char* field) {
  auto* c = new T(owner, parent, QLatin1String(name));
  c->setDataSource(ds);
  c->setDataField(QLatin1String(field));
  return c;
}



}  // namespace

TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TComponent* owner, zorda::data::DataSource* dsNota)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Novo")), ds_(dsNota) {
  setCaption(QStringLiteral("Detalhes Nota Entrada"));
  resize(1200, 760);
  b_conferir_nota = new TSpeedButton(this, ToolBar1, QStringLiteral("b_conferir_nota"), kFechar);
  b_conferir_nota->setHint(QStringLiteral("Fecha/Reabre a Nota"));
  b_Protocolo = new TSpeedButton(this, ToolBar1, QStringLiteral("b_Protocolo"), QStringLiteral("Protocolo"));
  b_Protocolo->setHint(QStringLiteral("Imprime Protocolo de Pagamento"));
  ToolBar1->addControl(b_conferir_nota, 2);
  ToolBar1->addControl(b_Protocolo, 3);
  FecharNota1 = new TMenuItem(this, PopupMenu1, QStringLiteral("FecharNota1"), QStringLiteral("Fechar Nota"));
  Protocolo1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Protocolo1"), QStringLiteral("Protocolo"));
  BaixarDivergencias1 = new TMenuItem(this, PopupMenu1, QStringLiteral("BaixarDivergencias1"), QStringLiteral("Baixar Divergências"));
  ReabrirDivergencias1 =
      new TMenuItem(this, PopupMenu1, QStringLiteral("ReabrirDivergencias1"), QStringLiteral("Reabrir Divergências"));

  auto* raiz = new QVBoxLayout(ClientArea);
  SplitterHeader = new TSplitter(this, ClientArea, QStringLiteral("SplitterHeader"));
  raiz->addWidget(SplitterHeader, 1);

  // Header: left part (identification) and right part (situation and category groups).
  pnlCabecalho = new TPanel(this, SplitterHeader, QStringLiteral("pnlCabecalho"));
  auto* cab = new QHBoxLayout(pnlCabecalho);
  pnlEsquerdo = new TPanel(this, pnlCabecalho, QStringLiteral("pnlEsquerdo"));
  auto* g = new QGridLayout(pnlEsquerdo);
  int linha = 0;
  const auto rotulo = [this, g](const char* nome, const char* texto, int l, int c) {
    auto* r = new TLabel(this, pnlEsquerdo, QLatin1String(nome), QString::fromUtf8(texto));
    g->addWidget(r, l, c);
    return r;
  };
  TComponent* o = this;
  QWidget* p = pnlEsquerdo;
  rotulo("lblEmpresa", "Empresa", linha, 0);
  DBEdtCodigoEmpresa = dbControl<TDBEdit>(o, p, "DBEdtCodigoEmpresa", ds_, "CODIGO_EMPRESA");
  btnPesquisaEmpresa = new TSpeedButton(this, p, QStringLiteral("btnPesquisaEmpresa"), QStringLiteral("..."));
  g->addWidget(DBEdtCodigoEmpresa, linha, 1);
  g->addWidget(btnPesquisaEmpresa, linha, 2);
  rotulo("lblEntrada", "Entrada", linha, 3);
  DBDataEntrada = dbControl<TDBDateEdit>(o, p, "DBDataEntrada", ds_, "DATA_ENTRADA");
  g->addWidget(DBDataEntrada, linha++, 4);
  lblParceiro = rotulo("lblParceiro", "Fornecedor", linha, 0);
  DBEdtCodigoParceiro = dbControl<TDBEdit>(o, p, "DBEdtCodigoParceiro", ds_, "CODIGO_FORNECEDOR");
  DBEdtCNPJParceiro = dbControl<TDBEdit>(o, p, "DBEdtCNPJParceiro", ds_, "CGC_FORNECEDOR");
  DBTextNomeParceiro = dbControl<TDBText>(o, p, "DBTextNomeParceiro", ds_, "RAZAO_SOCIAL_FORNECEDOR");
  b_fornecedor = new TSpeedButton(this, p, QStringLiteral("b_fornecedor"), QStringLiteral("..."));
  const auto placeholder = [this, p](const char* nome, const char* texto) {
    auto* e = new TEdit(this, p, QLatin1String(nome));
    e->setText(QString::fromUtf8(texto));
    e->setStyleSheet(QStringLiteral("color: gray;"));
    return e;
  };
  edtPlaceholderCodigo = placeholder("edtPlaceholderCodigo", "Código");
  edtPlaceholderCNPJ = placeholder("edtPlaceholderCNPJ", "CNPJ");
  g->addWidget(DBEdtCodigoParceiro, linha, 1);
  g->addWidget(edtPlaceholderCodigo, linha, 1);
  {
    auto* lp = new QGridLayout();
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(DBEdtCNPJParceiro, 0, 0);
    lp->addWidget(edtPlaceholderCNPJ, 0, 0);
    lp->setColumnStretch(0, 1);
    lp->addWidget(b_fornecedor, 0, 1);
    g->addLayout(lp, linha, 2);
  }
  g->addWidget(DBTextNomeParceiro, linha++, 3, 1, 2);
  rotulo("lblCategoria", "Categoria", linha, 0);
  DBEdtCategoria = dbControl<TDBEdit>(o, p, "DBEdtCategoria", ds_, "SEQUENCIAL_CATEGORIA_ENTRADA");
  btnPesquisaCategoria = new TSpeedButton(this, p, QStringLiteral("btnPesquisaCategoria"), QStringLiteral("..."));
  g->addWidget(DBEdtCategoria, linha, 1);
  g->addWidget(btnPesquisaCategoria, linha, 2);
  lblPropriedade = rotulo("lblPropriedade", "Propriedade Rural", linha, 3);
  DBEdtPropriedadeRural = dbControl<TDBEdit>(o, p, "DBEdtPropriedadeRural", ds_, "ID_PROPRIEDADE_RURAL");
  btnPropriedadeRural = new TSpeedButton(this, p, QStringLiteral("btnPropriedadeRural"), QStringLiteral("..."));
  DBTextPropriedadeRural = dbControl<TDBText>(o, p, "DBTextPropriedadeRural", ds_, "DESC_PROPRIEDADE_RURAL");
  {
    auto* lpr = new QHBoxLayout();
    lpr->setContentsMargins(0, 0, 0, 0);
    lpr->addWidget(DBEdtPropriedadeRural);
    lpr->addWidget(btnPropriedadeRural);
    lpr->addWidget(DBTextPropriedadeRural, 1);
    g->addLayout(lpr, linha++, 4);
  }
  rotulo("lblDocumento", "Documento", linha, 0);
  DBEdtNumero = dbControl<TDBEdit>(o, p, "DBEdtNumero", ds_, "NOTA_ENTRADA");
  DBEdtDocumento = dbControl<TDBEdit>(o, p, "DBEdtDocumento", ds_, "DOCUMENTO");
  lblA = rotulo("lblA", "a", linha, 3);
  DBEdtNumeroComplemento = dbControl<TDBEdit>(o, p, "DBEdtNumeroComplemento", ds_, "NUMERO_COMPLEMENTO");
  g->addWidget(DBEdtNumero, linha, 1);
  g->addWidget(DBEdtDocumento, linha, 2);
  g->addWidget(DBEdtNumeroComplemento, linha++, 4);
  rotulo("lblNFOrigem", "NF Origem", linha, 0);
  DBEdtNotaComplemento = dbControl<TDBEdit>(o, p, "DBEdtNotaComplemento", ds_, "NOTA_COMPLEMENTO");
  rotulo("lblSerieNFOrigem", "Série NF Origem", linha, 2);
  DBEdtSerieComplemento = dbControl<TDBEdit>(o, p, "DBEdtSerieComplemento", ds_, "SERIE_COMPLEMENTO");
  g->addWidget(DBEdtNotaComplemento, linha, 1);
  g->addWidget(DBEdtSerieComplemento, linha++, 3);
  rotulo("lblUFDestino", "UF Destino", linha, 0);
  DBEdtUFDestino = dbControl<TDBEdit>(o, p, "DBEdtUFDestino", ds_, "UF_DESTINO");
  rotulo("lblEspecie", "Espécie", linha, 2);
  DBEdtEspecie = dbControl<TDBEdit>(o, p, "DBEdtEspecie", ds_, "ESPECIE");
  g->addWidget(DBEdtUFDestino, linha, 1);
  g->addWidget(DBEdtEspecie, linha++, 3);
  rotulo("lblSerie", "Série", linha, 0);
  DBEdtSerie = dbControl<TDBEdit>(o, p, "DBEdtSerie", ds_, "SERIE");
  rotulo("lblModelo", "Modelo Doc.", linha, 2);
  DBEdtModelo = dbControl<TDBEdit>(o, p, "DBEdtModelo", ds_, "CODIGO_MODELO_DOCUMENTO");
  g->addWidget(DBEdtSerie, linha, 1);
  g->addWidget(DBEdtModelo, linha++, 3);
  rotulo("lblEmissao", "Emissão", linha, 0);
  DBDataEmissao = dbControl<TDBDateEdit>(o, p, "DBDataEmissao", ds_, "DATA_EMISSAO");
  g->addWidget(DBDataEmissao, linha++, 1);
  rotulo("lblChaveAcesso", "Chave de acesso", linha, 0);
  DBEdtChaveAcesso = dbControl<TDBEdit>(o, p, "DBEdtChaveAcesso", ds_, "CHAVE_ACESSO_NFE");
  imgChaveValida = new TImage(this, p, QStringLiteral("imgChaveValida"));
  imgChaveValida->setVisible(false);
  imgChaveInvalida = new TImage(this, p, QStringLiteral("imgChaveInvalida"));
  imgChaveInvalida->setVisible(false);
  g->addWidget(DBEdtChaveAcesso, linha, 1, 1, 3);
  {
    auto* icones = new QHBoxLayout();
    icones->addWidget(imgChaveValida);
    icones->addWidget(imgChaveInvalida);
    g->addLayout(icones, linha, 4);
  }
  PnConsultaChaveAcesso = new TPanel(this, p, QStringLiteral("PnConsultaChaveAcesso"));
  {
    auto* lk = new QHBoxLayout(PnConsultaChaveAcesso);
    lk->setContentsMargins(0, 0, 0, 0);
    SBConsultaSEFAZ = new TSpeedButton(this, PnConsultaChaveAcesso, QStringLiteral("SBConsultaSEFAZ"), QStringLiteral("Consultar"));
    SBConsultaSEFAZ->setHint(QStringLiteral("Consultar situação da Nota na SEFAZ."));
    SBSinconizaSEFAZ = new TSpeedButton(this, PnConsultaChaveAcesso, QStringLiteral("SBSinconizaSEFAZ"), QStringLiteral("Sincronizar"));
    SBSinconizaSEFAZ->setHint(QStringLiteral("Sincronizar com SEFAZ."));
    LblResultadoSefaz = new TLabel(this, PnConsultaChaveAcesso, QStringLiteral("LblResultadoSefaz"));
    LblResultadoSefaz->setVisible(false);
    lk->addWidget(SBConsultaSEFAZ);
    lk->addWidget(SBSinconizaSEFAZ);
    lk->addWidget(LblResultadoSefaz, 1);
  }
  PnConsultaChaveAcesso->setVisible(false);
  g->addWidget(PnConsultaChaveAcesso, linha++, 5);
  TimerSefaz = new TTimer(this, QStringLiteral("TimerSefaz"), 6000, false);
  rotulo("lblMoeda", "Moeda", linha, 0);
  DBEdtMoeda = dbControl<TDBEdit>(o, p, "DBEdtMoeda", ds_, "CODIGO_INDICE");
  btnPesquisaMoeda = new TSpeedButton(this, p, QStringLiteral("btnPesquisaMoeda"), QStringLiteral("..."));
  g->addWidget(DBEdtMoeda, linha, 1);
  g->addWidget(btnPesquisaMoeda, linha, 2);
  DBTextDescricaoMoeda = dbControl<TDBText>(o, p, "DBTextDescricaoMoeda", ds_, "DESCRICAO_INDICE");
  g->addWidget(DBTextDescricaoMoeda, linha++, 3, 1, 2);
  cab->addWidget(pnlEsquerdo, 2);

  auto* direito = new QVBoxLayout();
  grpSituacao = new TGroupBox(this, pnlCabecalho, QStringLiteral("grpSituacao"), QStringLiteral("Situação"));
  auto* gs = new QHBoxLayout(grpSituacao);
  DBTextSituacao = dbControl<TDBText>(o, grpSituacao, "DBTextSituacao", ds_, "DESCRICAO_SITUACAO");
  gs->addWidget(DBTextSituacao);
  gs->addWidget(new TLabel(this, grpSituacao, QStringLiteral("lblSenha"), QStringLiteral("Senha")));
  DBTextSenha = dbControl<TDBText>(o, grpSituacao, "DBTextSenha", ds_, "SENHA");
  gs->addWidget(DBTextSenha);
  direito->addWidget(grpSituacao);
  direito->addWidget(new TLabel(this, pnlCabecalho, QStringLiteral("lblRecepcao"), QStringLiteral("Recepção Produto")));
  DBEdtRecepcao = dbControl<TDBEdit>(o, pnlCabecalho, "DBEdtRecepcao", ds_, "ID_RECEPCAO_PRODUTO");
  btnRecepcao = new TSpeedButton(this, pnlCabecalho, QStringLiteral("btnRecepcao"), QStringLiteral("..."));
  {
    auto* lr = new QHBoxLayout();
    lr->addWidget(DBEdtRecepcao);
    lr->addWidget(btnRecepcao);
    direito->addLayout(lr);
  }
  const auto grupo = [this, direito](const char* nome, const char* titulo) {
    auto* gb = new TGroupBox(this, pnlCabecalho, QLatin1String(nome), QString::fromUtf8(titulo));
    new QVBoxLayout(gb);
    gb->setVisible(false);
    direito->addWidget(gb);
    return gb;
  };
  grpContratoDespesas = grupo("grpContratoDespesas", "Contrato Despesas");
  {
    auto* lc = static_cast<QVBoxLayout*>(grpContratoDespesas->layout());
    auto* l1 = new QHBoxLayout();
    l1->addWidget(new TLabel(this, grpContratoDespesas, QStringLiteral("lblContrato"), QStringLiteral("Contrato")));
    edtContrato = dbControl<TDBEdit>(this, grpContratoDespesas, "edtContrato", ds_, "ID_CONTRATO");
    btnContrato = new TSpeedButton(this, grpContratoDespesas, QStringLiteral("btnContrato"), QStringLiteral("..."));
    txtContrato = new TLabel(this, grpContratoDespesas, QStringLiteral("txtContrato"), QString());
    l1->addWidget(edtContrato);
    l1->addWidget(btnContrato);
    l1->addWidget(txtContrato, 1);
    auto* l2 = new QHBoxLayout();
    l2->addWidget(new TLabel(this, grpContratoDespesas, QStringLiteral("lblParcela"), QStringLiteral("Parcela")));
    edtParcela = dbControl<TDBEdit>(this, grpContratoDespesas, "edtParcela", ds_, "NUMERO_TITULO");
    btnParcela = new TSpeedButton(this, grpContratoDespesas, QStringLiteral("btnParcela"), QStringLiteral("..."));
    l2->addWidget(edtParcela);
    l2->addWidget(btnParcela);
    l2->addWidget(new TLabel(this, grpContratoDespesas, QStringLiteral("lblValorParcela"), QStringLiteral("Valor")));
    txtValor = new TLabel(this, grpContratoDespesas, QStringLiteral("txtValor"), QString());
    l2->addWidget(txtValor, 1);
    l2->addWidget(new TLabel(this, grpContratoDespesas, QStringLiteral("lblVencimento"), QStringLiteral("Vencimento")));
    edtDataVencimento = dbControl<TDBDateEdit>(this, grpContratoDespesas, "edtDataVencimento", ds_, "VENCIMENTO_PARCELA");
    l2->addWidget(edtDataVencimento);
    lc->addLayout(l1);
    lc->addLayout(l2);
  }
  grpComissaoVenda = grupo("grpComissaoVenda", "Fechamento Comissão Venda");
  grpComissaoCompra = grupo("grpComissaoCompra", "Fechamento Comissão Compra");
  grpCartaFrete = grupo("grpCartaFrete", "Carta Frete");
  const auto fechamento = [this](TGroupBox* gb, const char* campo, const char* nomeEdit, const char* nomeBotao, TDBEdit*& edit,
                                 TSpeedButton*& botao) {
    auto* l = new QHBoxLayout();
    l->addWidget(new TLabel(this, gb, QStringLiteral("lbl") + QLatin1String(nomeEdit), QStringLiteral("Código")));
    edit = dbControl<TDBEdit>(this, gb, nomeEdit, ds_, campo);
    botao = new TSpeedButton(this, gb, QLatin1String(nomeBotao), QStringLiteral("..."));
    l->addWidget(edit);
    l->addWidget(botao);
    l->addStretch(1);
    static_cast<QVBoxLayout*>(gb->layout())->addLayout(l);
  };
  fechamento(grpComissaoVenda, "ID_CONTA_CORRENTE_AGENTE", "DBContaCorrente", "SbtContaCorrente", DBContaCorrente, SbtContaCorrente);
  fechamento(grpComissaoCompra, "ID_CONTA_CORRENTE_ENTIDADE", "DBE_ComissaoEntidade", "b_comissaoentidade", DBE_ComissaoEntidade,
             b_comissaoentidade);
  grpBoletimOcorrencia = grupo("grpBoletimOcorrencia", "Boletim Ocorrência");
  rgRegraFinanceira = new TDBRadioGroup(this, grpBoletimOcorrencia, QStringLiteral("rgRegraFinanceira"), QStringLiteral("Regra Financeira"));
  rgRegraFinanceira->setItems({QStringLiteral("Reembolso"), QStringLiteral("Compensação")});
  rgRegraFinanceira->Values = {QStringLiteral("R"), QStringLiteral("C")};
  rgRegraFinanceira->setDataSource(ds_);
  rgRegraFinanceira->setDataField(QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO"));
  grpBoletimOcorrencia->layout()->addWidget(rgRegraFinanceira);
  montaBoletins(static_cast<QVBoxLayout*>(grpBoletimOcorrencia->layout()));
  grpOrdemCompraAnimais = grupo("grpOrdemCompraAnimais", "Ordem Compra Animais");
  grpOrdemCompra = grupo("grpOrdemCompra", "Ordem Compra");
  grpOrdemCompra->setVisible(true);
  pnlSolicitante = new TPanel(this, grpOrdemCompra, QStringLiteral("pnlSolicitante"));
  auto* ls = new QHBoxLayout(pnlSolicitante);
  ls->addWidget(new TLabel(this, pnlSolicitante, QStringLiteral("lblSolicitante"), QStringLiteral("Solicitante")));
  DBEdtSolicitante = dbControl<TDBEdit>(o, pnlSolicitante, "DBEdtSolicitante", ds_, "CODIGO_FUNCIONARIO");
  ls->addWidget(DBEdtSolicitante);
  btnPesquisaSolicitante = new TSpeedButton(this, pnlSolicitante, QStringLiteral("btnPesquisaSolicitante"), QStringLiteral("..."));
  ls->addWidget(btnPesquisaSolicitante);
  DBTextSolicitante = dbControl<TDBText>(o, pnlSolicitante, "DBTextSolicitante", ds_, "NOME");
  ls->addWidget(DBTextSolicitante, 1);
  pnlSolicitante->setVisible(false);
  grpOrdemCompra->layout()->addWidget(pnlSolicitante);
  grpOrdemAbastecimento = grupo("grpOrdemAbastecimento", "Ordem Abastecimento");
  montaOrdens();
  direito->addStretch();
  cab->addLayout(direito, 1);

  // Lower strip, then the tab area.
  auto* area = new TPanel(this, SplitterHeader, QStringLiteral("pnlArea"));
  auto* la = new QVBoxLayout(area);
  pnlInferior = new TPanel(this, area, QStringLiteral("pnlInferior"));
  pnlInferior->setFixedHeight(95);
  auto* li = new QVBoxLayout(pnlInferior);
  pgInferior = new TPageControl(this, pnlInferior, QStringLiteral("pgInferior"));
  TS_Transporte = new TTabSheet(this, pgInferior, QStringLiteral("TS_Transporte"), QStringLiteral("Transporte"));
  TS_Contabil = new TTabSheet(this, pgInferior, QStringLiteral("TS_Contabil"), QStringLiteral("Contábil"));
  TS_Energia = new TTabSheet(this, pgInferior, QStringLiteral("TS_Energia"), QStringLiteral("Energia"));
  li->addWidget(pgInferior);
  {
    auto* gt = new QGridLayout(TS_Transporte);
    gt->setContentsMargins(2, 2, 2, 2);
    QWidget* t = TS_Transporte;
    const auto rotuloT = [this, gt, t](const char* nome, const char* texto, int l, int c) {
      auto* r = new TLabel(this, t, QLatin1String(nome), QString::fromUtf8(texto));
      gt->addWidget(r, l, c);
      return r;
    };
    const auto botaoT = [this, t](const char* nome) { return new TSpeedButton(this, t, QLatin1String(nome), QStringLiteral("...")); };
    rotuloT("lblModalidadeFrete", "Modalidade Frete", 0, 0);
    DBLookupModalidadeFrete = dbControl<TDBLookupComboBox>(o, t, "DBLookupModalidadeFrete", ds_, "TIPO_FRETE");
    DBLookupModalidadeFrete->KeyField = QStringLiteral("TIPO_FRETE");
    DBLookupModalidadeFrete->ListField = QStringLiteral("DESCRICAO");
    DBLookupModalidadeFrete->setListSource(&DS_ModalidadeFrete);
    gt->addWidget(DBLookupModalidadeFrete, 0, 1, 1, 2);
    rotuloT("lblModalidadeTransporte", "Modalidade Transporte", 0, 3);
    DBEdtModalidadeTransporte = dbControl<TDBEdit>(o, t, "DBEdtModalidadeTransporte", ds_, "CODIGO_MODALIDADE_TRANSPORTE");
    btnModalidadeTransporte = botaoT("btnModalidadeTransporte");
    DBTextModalidadeTransporte = dbControl<TDBText>(o, t, "DBTextModalidadeTransporte", ds_, "DESCRICAO_MODALIDADE_TRANSP");
    gt->addWidget(DBEdtModalidadeTransporte, 0, 4);
    gt->addWidget(btnModalidadeTransporte, 0, 5);
    gt->addWidget(DBTextModalidadeTransporte, 0, 6);
    rotuloT("lblTransportadora", "Transportadora", 1, 0);
    DBEdtTransportadora = dbControl<TDBEdit>(o, t, "DBEdtTransportadora", ds_, "SEQUENCIAL_TRANSPORTADORA");
    btnTransportadora = botaoT("btnTransportadora");
    DBTextTransportadora = dbControl<TDBText>(o, t, "DBTextTransportadora", ds_, "RAZAO_SOCIAL");
    gt->addWidget(DBEdtTransportadora, 1, 1);
    gt->addWidget(btnTransportadora, 1, 2);
    gt->addWidget(DBTextTransportadora, 1, 3, 1, 2);
    lblPlaca = rotuloT("lblPlaca", "Placa Veículo / UF", 1, 5);
    DBEdtPlaca = dbControl<TDBEdit>(o, t, "DBEdtPlaca", ds_, "PLACA_VEICULO");
    DBEdtUFPlaca = dbControl<TDBEdit>(o, t, "DBEdtUFPlaca", ds_, "UF_PLACA");
    {
      auto* lpl = new QHBoxLayout();
      lpl->addWidget(DBEdtPlaca);
      lpl->addWidget(DBEdtUFPlaca);
      gt->addLayout(lpl, 1, 6);
    }
    rotuloT("lblOrigemFrete", "Município Origem", 2, 0);
    DBEdtOrigemFrete = dbControl<TDBEdit>(o, t, "DBEdtOrigemFrete", ds_, "ORIGEM_FRETE");
    btnOrigemFrete = botaoT("btnOrigemFrete");
    DBTextOrigemFrete = dbControl<TDBText>(o, t, "DBTextOrigemFrete", ds_, "CID_ORIG_DESC");
    gt->addWidget(DBEdtOrigemFrete, 2, 1);
    gt->addWidget(btnOrigemFrete, 2, 2);
    gt->addWidget(DBTextOrigemFrete, 2, 3);
    rotuloT("lblDestinoFrete", "Município Destino", 2, 4);
    DBEdtDestinoFrete = dbControl<TDBEdit>(o, t, "DBEdtDestinoFrete", ds_, "DESTINO_FRETE");
    btnDestinoFrete = botaoT("btnDestinoFrete");
    DBTextDestinoFrete = dbControl<TDBText>(o, t, "DBTextDestinoFrete", ds_, "CID_DEST_DESC");
    {
      auto* ldf = new QHBoxLayout();
      ldf->addWidget(DBEdtDestinoFrete);
      ldf->addWidget(btnDestinoFrete);
      ldf->addWidget(DBTextDestinoFrete, 1);
      gt->addLayout(ldf, 2, 5, 1, 2);
    }
    pnlVolumes = new TPanel(this, t, QStringLiteral("pnlVolumes"));
    auto* lv = new QHBoxLayout(pnlVolumes);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->addWidget(new TLabel(this, pnlVolumes, QStringLiteral("lblQuantidadeVolumes"), QStringLiteral("Quantidade Volumes")));
    DBEdtQuantidadeVolumes = dbControl<TDBEdit>(o, pnlVolumes, "DBEdtQuantidadeVolumes", ds_, "QUANTIDADE_VOLUMES");
    lv->addWidget(DBEdtQuantidadeVolumes);
    lv->addWidget(new TLabel(this, pnlVolumes, QStringLiteral("lblEspecieVolumes"), QStringLiteral("Espécie Volumes")));
    DBEdtEspecieVolumes = dbControl<TDBEdit>(o, pnlVolumes, "DBEdtEspecieVolumes", ds_, "ESPECIE_VOLUMES");
    lv->addWidget(DBEdtEspecieVolumes);
    lv->addStretch(1);
    pnlVolumes->setVisible(false);
    gt->addWidget(pnlVolumes, 3, 0, 1, 7);
  }
  la->addWidget(pnlInferior);
  PageControl1 = new TPageControl(this, area, QStringLiteral("PageControl1"));
  TS_Itens = new TTabSheet(this, PageControl1, QStringLiteral("TS_Itens"), QStringLiteral("I&tens"));
  TS_Impostos = new TTabSheet(this, PageControl1, QStringLiteral("TS_Impostos"), QStringLiteral("Imp&ostos"));
  TS_RateioFrete = new TTabSheet(this, PageControl1, QStringLiteral("TS_RateioFrete"), QStringLiteral("Rateio de Frete"));
  TS_Financeiro = new TTabSheet(this, PageControl1, QStringLiteral("TS_Financeiro"), QStringLiteral("Fin&anceiro"));
  TS_HistoricoBem = new TTabSheet(this, PageControl1, QStringLiteral("TS_HistoricoBem"), QStringLiteral("Histórico do Bem"));
  TS_Invoices = new TTabSheet(this, PageControl1, QStringLiteral("TS_Invoices"), QStringLiteral("Invoices"));
  TS_DocumentosRelacionados =
      new TTabSheet(this, PageControl1, QStringLiteral("TS_DocumentosRelacionados"), QStringLiteral("Documentos Relacionados"));
  TS_Anexos = new TTabSheet(this, PageControl1, QStringLiteral("TS_Anexos"), QStringLiteral("Anexos"));
  TS_Conferencia = new TTabSheet(this, PageControl1, QStringLiteral("TS_Conferencia"), QStringLiteral("Conferência"));
  // Tabs that only the category shows.
  for (TTabSheet* t : {TS_HistoricoBem, TS_Invoices, TS_DocumentosRelacionados})
    PageControl1->setPageVisible(t, false);
  la->addWidget(PageControl1, 1);

  {
    auto* li = new QVBoxLayout(TS_Itens);
    auto* barra = new QHBoxLayout();
    barra->addWidget(new TLabel(this, TS_Itens, QStringLiteral("lblPesquisaItem"), QStringLiteral("Pesquisa")));
    cbPesquisaItem = new TComboBox(this, TS_Itens, QStringLiteral("cbPesquisaItem"));
    cbPesquisaItem->setItems({QStringLiteral("Código"), QStringLiteral("Descrição")});
    cbPesquisaItem->setItemIndex(0);
    barra->addWidget(cbPesquisaItem);
    edtPesquisaItem = new TEdit(this, TS_Itens, QStringLiteral("edtPesquisaItem"));
    barra->addWidget(edtPesquisaItem, 1);
    b_AdicionaItem = new TSpeedButton(this, TS_Itens, QStringLiteral("b_AdicionaItem"), QStringLiteral("Adiciona registro "));
    b_ModificaItem = new TSpeedButton(this, TS_Itens, QStringLiteral("b_ModificaItem"), QStringLiteral("Modifica registro "));
    b_ExcluiItem = new TSpeedButton(this, TS_Itens, QStringLiteral("b_ExcluiItem"), QStringLiteral("Exclui registro "));
    b_HistoricoOC = new TSpeedButton(this, TS_Itens, QStringLiteral("b_HistoricoOC"), QStringLiteral("Histórico OC"));
    b_HistoricoOC->setVisible(false);
    for (TSpeedButton* b : {b_AdicionaItem, b_ModificaItem, b_ExcluiItem, b_HistoricoOC})
      barra->addWidget(b);
    li->addLayout(barra);
    grdItens = new TcxGridDBBandedTableView(this, TS_Itens, QStringLiteral("grdItens"));
    // Read only but for the tick, which is posted at once.
    grdItens->ReadOnly = false;
    {
      std::vector<TColumn> colunas;
      const auto banda = [&colunas](const char* nome, std::initializer_list<TColumn> cs) {
        for (TColumn c : cs) {
          c.Band = QString::fromUtf8(nome);
          colunas.push_back(c);
        }
      };
      TColumn tick = readOnlyColumn("SELECIONADO", "", 24);
      tick.CheckBox = true;
      tick.ReadOnly = false;
      banda("Produto", {tick, readOnlyColumn("CODIGO_MATERIAL", "Código", 70), readOnlyColumn("NOME_MATERIAL", "Nome", 240)});
      banda("", {readOnlyColumn("CODIGO_MATERIAL_FORNECEDOR", "Cód. Fabricante", 90), readOnlyColumn("NOTA_REMESSA", "Nota Remessa", 80),
                 readOnlyColumn("CODIGO_ALMOXARIFADO", "Almox.", 50), readOnlyColumn("QUANTIDADE_CONVERSAO", "Quantidade", 90),
                 readOnlyColumn("CODIGO_UNIDADE_MEDIDA", "Und", 40), readOnlyColumn("VALOR_UNITARIO_ITEM", "Unitário", 90),
                 readOnlyColumn("VALOR_TOTAL", "Valor Total", 90), readOnlyColumn("PERCENTUAL_DESCONTO", "% Desconto", 70),
                 readOnlyColumn("VALOR_DESCONTO", "Desconto", 80), readOnlyColumn("PERCENTUAL_ACRESCIMO", "% Acréscimo", 70),
                 readOnlyColumn("VALOR_ACRESCIMO", "Acréscimo", 80), readOnlyColumn("VALOR_UNITARIO", "Custo Médio", 90),
                 readOnlyColumn("CODIGO_NATUREZA_OPERACAO", "CFOP", 50), readOnlyColumn("CODIGO_CONTA_CONTABIL", "Conta Contábil", 90)});
      banda("ICMS", {readOnlyColumn("CODIGO_SITUACAO_TRIBUTARIA", "CST", 40), readOnlyColumn("BASE_CALCULO_ICMS", "Base Cálculo", 90),
                     readOnlyColumn("ICMS", "Alíquota", 60), readOnlyColumn("REDUCAO_ICMS", "Redução", 60),
                     readOnlyColumn("VALOR_ICMS_NFE", "Valor Imposto", 90), readOnlyColumn("VALOR_ICMS_ISENTAS", "Isentas", 80),
                     readOnlyColumn("VALOR_ICMS_OUTRAS", "Outras", 80)});
      banda("ST", {readOnlyColumn("BASE_CALCULO_ICMS_ST", "Base Cálculo", 90), readOnlyColumn("ALIQUOTA_ICMS_ST", "Alíquota Interna", 70),
                   readOnlyColumn("ALIQUOTA_REDUCAO_ICMS_ST", "Redução", 60), readOnlyColumn("VALOR_ICMS_ST", "Valor Imposto", 90)});
      banda("IPI", {readOnlyColumn("SITUACAO_TRIBUTARIA_IPI", "CST", 40), readOnlyColumn("BASE_CALCULO_IPI", "Base Cálculo", 90),
                    readOnlyColumn("IPI", "Alíquota", 60), readOnlyColumn("VALOR_IPI_NFE", "Valor Imposto", 90),
                    readOnlyColumn("VALOR_IPI_ISENTAS", "Isentas", 80), readOnlyColumn("VALOR_IPI_OUTRAS", "Outras", 80)});
      banda("DIFAL", {readOnlyColumn("DIFAL_BASE_ICMS_DESTINO", "Base Cálculo", 90),
                      readOnlyColumn("DIFAL_ALIQUOTA_ICMS_DESTINO", "Alíquota Interna", 70),
                      readOnlyColumn("DIFAL_ALIQUOTA_REDUCAO_DESTINO", "Redução", 60),
                      readOnlyColumn("DIFAL_ALIQUOTA_INTERESTADUAL", "Alíquota ICMS", 70),
                      readOnlyColumn("DIFAL_VALOR_ICMS_INICIO", "Valor Remetente", 90),
                      readOnlyColumn("DIFAL_VALOR_ICMS_DESTINO", "Valor Destinatário", 90),
                      readOnlyColumn("DIFAL_VALOR_COMBATE_POBREZA", "Fundo Combate Pobreza", 90)});
      banda("PIS/PASEP", {readOnlyColumn("SITUACAO_TRIBUTARIA_PIS", "CST", 40), readOnlyColumn("BASE_CALCULO_PIS", "Base Cálculo", 90),
                          readOnlyColumn("ALIQUOTA_PERCENTUAL_PIS", "Alíquota", 60), readOnlyColumn("VALOR_PIS_MI", "MI", 80),
                          readOnlyColumn("VALOR_PIS_NT", "NT", 80), readOnlyColumn("VALOR_PIS_EX", "EX", 80),
                          readOnlyColumn("BASE_CREDITO_PIS", "Base Crédito", 90), readOnlyColumn("VALOR_CREDITO_PIS", "Valor Crédito", 90)});
      banda("COFINS", {readOnlyColumn("SITUACAO_TRIBUTARIA_COFINS", "CST", 40), readOnlyColumn("BASE_CALCULO_COFINS", "Base Cálculo", 90),
                       readOnlyColumn("ALIQUOTA_PERCENTUAL_COFINS", "Alíquota", 60), readOnlyColumn("VALOR_COFINS_MI", "MI", 80),
                       readOnlyColumn("VALOR_COFINS_NT", "NT", 80), readOnlyColumn("VALOR_COFINS_EX", "EX", 80),
                       readOnlyColumn("BASE_CREDITO_COFINS", "Base Crédito", 90),
                       readOnlyColumn("VALOR_CREDITO_COFINS", "Valor Crédito", 90)});
      grdItens->setColumns(colunas);
    }
    grdItens->setDataSource(&DS_Item_Entrada);
    // Under each item, the lines of the delivered purchase orders for its material.
    TGridDetail linhasOC;
    linhasOC.DataSource = &DS_LinhasOrdemCompraItem;
    linhasOC.MasterKeyFields = {QStringLiteral("CODIGO_MATERIAL")};
    linhasOC.DetailKeyFields = {QStringLiteral("CODIGO_MATERIAL")};
    linhasOC.Columns = {readOnlyColumn("ANO_NUMERO_OC", "Ano/OC", 80), readOnlyColumn("ID_ITEM_COMPRA", "Ítem OC", 60),
                        readOnlyColumn("CODIGO_MATERIAL", "Material", 70), readOnlyColumn("NOME_MATERIAL", "Nome", 220),
                        readOnlyColumn("QUANTIDADE", "Qtd. Solicitada", 90), readOnlyColumn("QUANTIDADE_RECEBIDA", "Qtd. Recebida", 90),
                        readOnlyColumn("CODIGO_UNIDADE_MEDIDA", "Und.", 40), readOnlyColumn("VALOR_UNITARIO", "Vl. Unitário", 90),
                        readOnlyColumn("FRETE", "Frete", 80), readOnlyColumn("VALOR_IMPOSTOS", "Impostos", 80),
                        readOnlyColumn("DESCONTO_VALOR", "Desconto", 80), readOnlyColumn("ACRESCIMO_VALOR", "Acréscimo", 80),
                        readOnlyColumn("VALOR_TOTAL", "Total", 90)};
    grdItens->setDetail(std::move(linhasOC));
    // Closing an item's lines hides "Histórico OC"; they close before the items move to another row.
    grdItens->OnDetailCollapsed = [this](TComponent*, int) { b_HistoricoOC->setVisible(false); };
    li->addWidget(grdItens, 1);
    auto* rodape = new QHBoxLayout();
    b_MarcarTodos = new TSpeedButton(this, TS_Itens, QStringLiteral("b_MarcarTodos"), QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = new TSpeedButton(this, TS_Itens, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    rodape->addWidget(b_MarcarTodos);
    rodape->addWidget(b_DesmarcarTodos);
    rodape->addStretch(1);
    li->addLayout(rodape);
    b_AdicionaItem->OnClick = [this](TComponent* s) { b_AdicionaItemClick(s); };
    b_ModificaItem->OnClick = [this](TComponent* s) { b_ModificaItemClick(s); };
    b_ExcluiItem->OnClick = [this](TComponent*) { excluiItensSelecionados(); };
    b_MarcarTodos->OnClick = [this](TComponent* s) { b_MarcarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](TComponent* s) { b_DesmarcarTodosClick(s); };
    b_HistoricoOC->OnClick = [this](TComponent* s) { b_HistoricoOCClick(s); };
    cbPesquisaItem->OnChange = [this](TComponent*) {
      edtPesquisaItem->setText(QString());
      edtPesquisaItem->setFocus();
    };
    edtPesquisaItem->OnChange = [this](TComponent* s) { edtPesquisaItemChange(s); };
  }
  auto* lc = new QVBoxLayout(TS_Conferencia);
  auto* botoes = new QHBoxLayout();
  b_baixar = new TSpeedButton(this, TS_Conferencia, QStringLiteral("b_baixar"), QStringLiteral("&Baixar Divergências"));
  b_baixar->setHint(QStringLiteral("Baixa as divergências da nota"));
  b_reabrir = new TSpeedButton(this, TS_Conferencia, QStringLiteral("b_reabrir"), QStringLiteral("Rea&brir Divergências"));
  botoes->addWidget(b_baixar);
  botoes->addWidget(b_reabrir);
  pnlBaixaManual = new TPanel(this, TS_Conferencia, QStringLiteral("pnlBaixaManual"));
  auto* lb = new QHBoxLayout(pnlBaixaManual);
  lb->addWidget(new TLabel(this, pnlBaixaManual, QStringLiteral("lblDataBaixa"), QStringLiteral("Data da Baixa")));
  DBTextDataBaixa = dbControl<TDBText>(o, pnlBaixaManual, "DBTextDataBaixa", ds_, "DATA_BAIXA_DIVERGENCIA");
  lb->addWidget(DBTextDataBaixa);
  lb->addWidget(new TLabel(this, pnlBaixaManual, QStringLiteral("lblUsuarioBaixa"), QStringLiteral("Usuário")));
  DBTextUsuarioBaixa = dbControl<TDBText>(o, pnlBaixaManual, "DBTextUsuarioBaixa", ds_, "USUARIO_BAIXA_DIVERGENCIA");
  lb->addWidget(DBTextUsuarioBaixa);
  lb->addWidget(new TLabel(this, pnlBaixaManual, QStringLiteral("lblJustificativaBaixa"), QStringLiteral("Justificativa")));
  DBTextJustificativaBaixa = dbControl<TDBText>(o, pnlBaixaManual, "DBTextJustificativaBaixa", ds_, "JUSTIFICATIVA_BAIXA_DIVERGEN");
  lb->addWidget(DBTextJustificativaBaixa, 1);
  pnlWorkflow = new TPanel(this, TS_Conferencia, QStringLiteral("pnlWorkflow"));
  auto* lw = new QHBoxLayout(pnlWorkflow);
  lblWorkflowData = new TLabel(this, pnlWorkflow, QStringLiteral("lblWorkflowData"), QString());
  lblWorkflowUsuario = new TLabel(this, pnlWorkflow, QStringLiteral("lblWorkflowUsuario"), QString());
  lblWorkflowSituacao = new TLabel(this, pnlWorkflow, QStringLiteral("lblWorkflowSituacao"), QString());
  lblWorkflowJustificativa = new TLabel(this, pnlWorkflow, QStringLiteral("lblWorkflowJustificativa"), QString());
  for (TLabel* l : {lblWorkflowData, lblWorkflowUsuario, lblWorkflowSituacao, lblWorkflowJustificativa})
    lw->addWidget(l);
  pnlWorkflow->setVisible(false);
  botoes->addWidget(pnlBaixaManual, 1);
  botoes->addWidget(pnlWorkflow, 1);
  lc->addLayout(botoes);
  PageControl2 = new TPageControl(this, TS_Conferencia, QStringLiteral("PageControl2"));
  TS_DivergenciasNota = new TTabSheet(this, PageControl2, QStringLiteral("TS_DivergenciasNota"), QStringLiteral("Divergências Nota"));
  TS_DivergenciasCompra =
      new TTabSheet(this, PageControl2, QStringLiteral("TS_DivergenciasCompra"), QStringLiteral("Divergências Compra"));
  TS_DivergenciasResolvidas =
      new TTabSheet(this, PageControl2, QStringLiteral("TS_DivergenciasResolvidas"), QStringLiteral("Divergências Resolvidas"));
  lc->addWidget(PageControl2, 1);
  auto* ln = new QVBoxLayout(TS_DivergenciasNota);
  grdDivergencias = new TcxGridDBTableView(this, TS_DivergenciasNota, QStringLiteral("grdDivergencias"));
  grdDivergencias->ReadOnly = true;
  grdDivergencias->setColumns({readOnlyColumn("TIPO", "Tipo", 40), readOnlyColumn("DESCRICAO", "Ocorrência", 420),
                               readOnlyColumn("VALOR_A", "Valor A", 110), readOnlyColumn("VALOR_B", "Valor B", 110)});
  grdDivergencias->setDataSource(&DS_Compra);
  grdDivergencias->OnCustomDrawCell = [](TComponent*, TGridCell& c) { desenhaDivergencia(c); };
  ln->addWidget(grdDivergencias);
  auto* lcmp = new QVBoxLayout(TS_DivergenciasCompra);
  b_EnviarAnalise = new TSpeedButton(this, TS_DivergenciasCompra, QStringLiteral("b_EnviarAnalise"), QStringLiteral("Enviar para Análise"));
  lcmp->addWidget(b_EnviarAnalise);
  montaConferencia(ln, lcmp, new QVBoxLayout(TS_DivergenciasResolvidas));

  // "Imp&ostos": the CFOP above the tax lines, "Processar", and the other taxes.
  auto* limp = new QVBoxLayout(TS_Impostos);
  grpTributacao =
      new TGroupBox(this, TS_Impostos, QStringLiteral("grpTributacao"), QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
  auto* lgt = new QVBoxLayout(grpTributacao);
  auto* lcfop = new QHBoxLayout();
  lcfop->addWidget(new TLabel(this, grpTributacao, QStringLiteral("lblNaturezaOperacao"), QStringLiteral("Natureza Operação")));
  cbNaturezaOperacao = new TComboBox(this, grpTributacao, QStringLiteral("cbNaturezaOperacao"), TComboBox::Style::csDropDown);
  lcfop->addWidget(cbNaturezaOperacao);
  SpeedButton1 = new TSpeedButton(this, grpTributacao, QStringLiteral("SpeedButton1"), QStringLiteral("..."));
  lcfop->addWidget(SpeedButton1);
  lblDescricaoNatureza = new TLabel(this, grpTributacao, QStringLiteral("lblDescricaoNatureza"), QString());
  lcfop->addWidget(lblDescricaoNatureza, 1);
  b_gera_tributacao = new TSpeedButton(this, grpTributacao, QStringLiteral("b_gera_tributacao"), QStringLiteral("Processar"));
  b_gera_tributacao->setEnabled(false);
  lcfop->addWidget(b_gera_tributacao);
  lgt->addLayout(lcfop);
  view_Tributacao = new TcxGridDBTableView(this, grpTributacao, QStringLiteral("view_Tributacao"));
  view_Tributacao->ReadOnly = true;
  view_Tributacao->setColumns({readOnlyColumn("TIPO_IMPOSTO", "Tipo Imposto", 80), readOnlyColumn("CODIGO_NATUREZA_OPERACAO", "Natureza", 70),
                               readOnlyColumn("DESCRICAO_NATUREZA_OPERACAO", "Descrição", 220), readOnlyColumn("TRIBUTACAO", "Tipo", 120),
                               readOnlyColumn("BASE_CALCULO", "Base Cálculo", 100), readOnlyColumn("ALIQUOTA", "Alíquota", 80),
                               readOnlyColumn("IMPOSTO_CREDITADO", "Valor Imposto", 100), readOnlyColumn("OBSERVACOES", "Observações", 220)});
  view_Tributacao->setDataSource(&ds_grid_tributacao);
  pnlBotoesTributacao = new TPanel(this, grpTributacao, QStringLiteral("pnlBotoesTributacao"));
  auto* ltb = new QHBoxLayout(pnlBotoesTributacao);
  ltb->setContentsMargins(0, 0, 0, 0);
  b_adiciona_tributacao =
      new TSpeedButton(this, pnlBotoesTributacao, QStringLiteral("b_adiciona_tributacao"), QStringLiteral("Adiciona registro"));
  b_exclui_tributacao =
      new TSpeedButton(this, pnlBotoesTributacao, QStringLiteral("b_exclui_tributacao"), QStringLiteral("Exclui registro"));
  ltb->addWidget(b_adiciona_tributacao);
  ltb->addWidget(b_exclui_tributacao);
  ltb->addStretch(1);
  lgt->addWidget(pnlBotoesTributacao);
  lgt->addWidget(view_Tributacao, 1);
  b_adiciona_tributacao->OnClick = [this](TComponent* s) { b_adiciona_tributacaoClick(s); };
  b_exclui_tributacao->OnClick = [this](TComponent* s) { b_exclui_tributacaoClick(s); };
  view_Tributacao->OnCellClick = [this](TComponent* s) { view_TributacaoCellClick(s); };
  limp->addWidget(grpTributacao, 1);
  grpOutrosImpostos = new TGroupBox(this, TS_Impostos, QStringLiteral("grpOutrosImpostos"), QStringLiteral(" Outros Impostos "));
  view_OutrosImpostos = new TcxGridDBTableView(this, grpOutrosImpostos, QStringLiteral("view_OutrosImpostos"));
  view_OutrosImpostos->ReadOnly = true;
  view_OutrosImpostos->setColumns({readOnlyColumn("NOME_IMPOSTO", "Imposto", 220), readOnlyColumn("BASE_CALCULO", "Base Cálculo", 100),
                                   readOnlyColumn("ALIQUOTA", "Alíquota", 80), readOnlyColumn("IMPOSTO_CREDITADO", "Valor", 100)});
  view_OutrosImpostos->setDataSource(&DS_Outra_Tributacao);
  auto* lout = new QVBoxLayout(grpOutrosImpostos);
  auto* lbot = new QHBoxLayout();
  b_add_tributacao = new TSpeedButton(this, grpOutrosImpostos, QStringLiteral("b_add_tributacao"), QStringLiteral("Adiciona registro"));
  b_modifica_tributacao =
      new TSpeedButton(this, grpOutrosImpostos, QStringLiteral("b_modifica_tributacao"), QStringLiteral("Modifica registro"));
  b_del_tributacao = new TSpeedButton(this, grpOutrosImpostos, QStringLiteral("b_del_tributacao"), QStringLiteral("Exclui registro"));
  for (TSpeedButton* b : {b_add_tributacao, b_modifica_tributacao, b_del_tributacao}) lbot->addWidget(b);
  lbot->addStretch(1);
  lout->addLayout(lbot);
  lout->addWidget(view_OutrosImpostos);
  b_add_tributacao->OnClick = [this](TComponent* s) { b_add_tributacaoClick(s); };
  b_modifica_tributacao->OnClick = [this](TComponent* s) { b_modifica_tributacaoClick(s); };
  b_del_tributacao->OnClick = [this](TComponent* s) { b_del_tributacaoClick(s); };
  view_OutrosImpostos->OnDblClick = [this](TComponent* s) {
    if (b_modifica_tributacao->isEnabled()) b_modifica_tributacaoClick(s);
  };
  // The grids' popup menus press the grid's buttons while those are enabled.
  {
    struct Item {
      const char* caption;
      TShortCut atalho;
      TSpeedButton* botao;
    };
    const TShortCut insere = ShortCut(VK_INSERT), modifica = ShortCut(VK_RETURN), exclui = ShortCut(VK_DELETE, Qt::ControlModifier);
    const auto menu = [this](TcxGridDBTableView* grade, std::initializer_list<Item> itens) {
      auto* m = new TPopupMenu(this, grade->objectName() + QStringLiteral("Popup"));
      int n = 0;
      for (const Item& i : itens) {
        auto* item = new TMenuItem(this, m, grade->objectName() + QStringLiteral("Item%1").arg(++n), QString::fromUtf8(i.caption), i.atalho);
        TSpeedButton* b = i.botao;
        item->OnClick = [b](TComponent*) {
          if (b->isEnabled()) b->Click();
        };
      }
      grade->PopupMenu = m;
    };
    menu(grdItens, {{"Adiciona", insere, b_AdicionaItem}, {"Modifica", modifica, b_ModificaItem}, {"Exclui", exclui, b_ExcluiItem}});
    grdItens->OnDblClick = [this](TComponent* s) {
      if (b_ModificaItem->isEnabled()) b_ModificaItemClick(s);
    };
    menu(view_Tributacao, {{"Adiciona", insere, b_adiciona_tributacao}, {"Exclui", exclui, b_exclui_tributacao}});
    menu(view_OutrosImpostos,
         {{"Adiciona", insere, b_add_tributacao}, {"Modifica", modifica, b_modifica_tributacao}, {"Exclui", exclui, b_del_tributacao}});
  }
  limp->addWidget(grpOutrosImpostos, 1);

  // "Fin&anceiro": the cost distribution with its footer.
  auto* lf = new QVBoxLayout(TS_Financeiro);
  grpDistribuicaoCusto =
      new TGroupBox(this, TS_Financeiro, QStringLiteral("grpDistribuicaoCusto"), QStringLiteral(" Distribuição Financeira "));
  auto* ld = new QVBoxLayout(grpDistribuicaoCusto);
  grdDistribuicaoCusto = new TcxGridDBTableView(this, grpDistribuicaoCusto, QStringLiteral("grdDistribuicaoCusto"));
  grdDistribuicaoCusto->ReadOnly = true;
  grdDistribuicaoCusto->setColumns({readOnlyColumn("CODIGO_EMPENHO", "Cód.", 60), readOnlyColumn("DESCRICAO_EMPENHO", "Empenho", 220),
                                    readOnlyColumn("CODIGO_OBJETO_CUSTO", "Cód.", 60),
                                    readOnlyColumn("DESCRICAO_OBJETO_CUSTO", "Objeto Custo", 200), readOnlyColumn("CONTA", "Cód.", 80),
                                    readOnlyColumn("DESCRICAO_CONTA_CONTABIL", "Conta Contábil", 220),
                                    readOnlyColumn("VALOR", "Valor", 100)});
  grdDistribuicaoCusto->Columns.back().DisplayFormat = QStringLiteral(",0.00");
  grdDistribuicaoCusto->setColumns(grdDistribuicaoCusto->Columns);
  grdDistribuicaoCusto->setFooterSummaries({{QStringLiteral("VALOR"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
  grdDistribuicaoCusto->setDataSource(&DS_DistribuicaoCusto);
  ld->addWidget(grdDistribuicaoCusto, 1);
  auto* rodape = new QHBoxLayout();
  lblValorNota = new TLabel(this, grpDistribuicaoCusto, QStringLiteral("lblValorNota"), QString());
  lblDistribuido = new TLabel(this, grpDistribuicaoCusto, QStringLiteral("lblDistribuido"), QString());
  lblADistribuir = new TLabel(this, grpDistribuicaoCusto, QStringLiteral("lblADistribuir"), QString());
  rodape->addStretch();
  for (TLabel* l : {lblValorNota, lblDistribuido, lblADistribuir})
    rodape->addWidget(l);
  ld->addLayout(rodape);
  lf->addWidget(grpDistribuicaoCusto, 1);
  montaDistribuicaoCusto(ld);
  montaTitulosPagar(lf);
  montaAnexos();
  montaFrete();
  montaDocumentos();

  // Totals, weights and memos.
  pnlTotais = new TPanel(this, ClientArea, QStringLiteral("pnlTotais"));
  auto* lt = new QGridLayout(pnlTotais);
  const struct {
    TDBEdit** edit;
    const char* nome;
    const char* campo;
    const char* titulo;
  } totais[] = {{&DBEdtTotalProdutos, "DBEdtTotalProdutos", "TOTAL_PRODUTOS", "Valor Produtos"},
                {&DBEdtFrete, "DBEdtFrete", "FRETE", "Frete"},
                {&DBEdtIPI, "DBEdtIPI", "VALOR_IPI", "IPI"},
                {&DBEdtValorServico, "DBEdtValorServico", "VALOR_SERVICO", "Valor Serviço"},
                {&DBEdtDescontos, "DBEdtDescontos", "DESCONTOS", "Descontos"},
                {&DBEdtDespesas, "DBEdtDespesas", "DESPESAS_ACESSORIAS", "Despesas Acessórias"},
                {&DBEdtICMSST, "DBEdtICMSST", "SUBSTITUICAO_ICMS", "ICMS Substituição"},
                {&DBEdtValorTotal, "DBEdtValorTotal", "VALOR_TOTAL", "Valor Total"}};
  int coluna = 0;
  for (const auto& t : totais) {
    lt->addWidget(new TLabel(this, pnlTotais, QStringLiteral("lbl") + QLatin1String(t.nome), QString::fromUtf8(t.titulo)), 0, coluna);
    *t.edit = dbControl<TDBEdit>(o, pnlTotais, t.nome, ds_, t.campo);
    lt->addWidget(*t.edit, 1, coluna++);
  }
  raiz->addWidget(pnlTotais);
  pnlPesosMemos = new TPanel(this, ClientArea, QStringLiteral("pnlPesosMemos"));
  auto* lp = new QHBoxLayout(pnlPesosMemos);
  lp->addWidget(new TLabel(this, pnlPesosMemos, QStringLiteral("lblPesoBruto"), QStringLiteral("Peso Bruto")));
  DBEdtPesoBruto = dbControl<TDBEdit>(o, pnlPesosMemos, "DBEdtPesoBruto", ds_, "PESO_BRUTO");
  lp->addWidget(DBEdtPesoBruto);
  lp->addWidget(new TLabel(this, pnlPesosMemos, QStringLiteral("lblPesoLiquido"), QStringLiteral("Peso Líquido")));
  DBEdtPesoLiquido = dbControl<TDBEdit>(o, pnlPesosMemos, "DBEdtPesoLiquido", ds_, "PESO_LIQUIDO");
  lp->addWidget(DBEdtPesoLiquido);
  auto* gObs = new TGroupBox(this, pnlPesosMemos, QStringLiteral("grpObservacao"), QStringLiteral(" Observação "));
  DBMemoObservacao = dbControl<TDBMemo>(o, gObs, "DBMemoObservacao", ds_, "OBSERVACOES");
  (new QVBoxLayout(gObs))->addWidget(DBMemoObservacao);
  auto* gFisco = new TGroupBox(this, pnlPesosMemos, QStringLiteral("grpInformacoesFisco"),
                               QStringLiteral(" Informações Adicionais do Fisco  "));
  DBMemoInformacoesFisco = dbControl<TDBMemo>(o, gFisco, "DBMemoInformacoesFisco", ds_, "INFORMACOES_ADICIONAIS_FISCO");
  (new QVBoxLayout(gFisco))->addWidget(DBMemoInformacoesFisco);
  lp->addWidget(gObs, 1);
  lp->addWidget(gFisco, 1);
  pnlPesosMemos->setFixedHeight(110);
  raiz->addWidget(pnlPesosMemos);

  // Data sets.
  for (zorda::data::Query* q : {&Q_Parametros, &Q_Item_Entrada, &Q_Ordem_Compra_Entregue, &Q_Titulo_Pagar, &Q_Grid_Tributacao,
                                &Q_Compra, &qryOrdCompAnimais, &qryWorkflow, &Q_VerificaItemComposto, &Q_DistribuicaoCusto,
                                &Q_Total_Custo, &Q_TipoDocRelacionados, &Q_Titulo_Compensacao, &Q_Outra_Tributacao, &Q_Frete_Nota,
                                &Q_NotaEntradaInvoice, &Q_HistoricoEquip, &q_DocumentosRelacionados, &Q_NotaEntradaAnexos, &Q_BO,
                                &Q_OrdemAbastecimento, &Q_CartaFrete, &Q_VerificaNotasReferenciadas, &Q_DivergenciaRecepcaoFisica,
                                &Q_DivergenciaRecepcaoFisicaDet, &qryTipoLigacao, &qryGrupoTensao, &Q_EspecieSerie,
                                &Q_ModalidadeFrete, &Q_ModalidadeTransporte, &Q_UF, &Q_LinhasOrdemCompraItem})
    q->setConnection(&DataModule_Library->Database1);
  Q_Parametros.sql().setText(QString::fromUtf8(sql::kParametros));
  Q_Item_Entrada.sql().setText(QString::fromUtf8(sql::kItemEntrada));
  Upd_Item_Entrada.modifySql().setText(QString::fromUtf8(sql::kItemEntradaUpdate));
  Upd_Item_Entrada.insertSql().setText(QString::fromUtf8(sql::kItemEntradaInsert));
  Upd_Item_Entrada.deleteSql().setText(QString::fromUtf8(sql::kItemEntradaDelete));
  Q_Item_Entrada.setCachedUpdates(true);
  Q_Item_Entrada.setUpdateObject(&Upd_Item_Entrada);
  {
    const auto campo = [this](const char* nome, const char* coluna) {
      auto* e = dbControl<TDBEdit>(this, this, nome, &DS_Item_Entrada, coluna);
      e->setVisible(false);
      return e;
    };
    edtItemICMS = campo("edtItemICMS", "ICMS");
    edtItemValorICMS = campo("edtItemValorICMS", "VALOR_ICMS_NFE");
    edtItemIPI = campo("edtItemIPI", "IPI");
    edtItemValorIPI = campo("edtItemValorIPI", "VALOR_IPI_NFE");
    edtItemPIS = campo("edtItemPIS", "ALIQUOTA_PERCENTUAL_PIS");
    edtItemValorPIS = campo("edtItemValorPIS", "VALOR_PIS_NFE");
    edtItemCOFINS = campo("edtItemCOFINS", "ALIQUOTA_PERCENTUAL_COFINS");
    edtItemValorCOFINS = campo("edtItemValorCOFINS", "VALOR_COFINS_NFE");
  }
  Q_Item_Entrada.beforePost = [this](DataSet& d) { Q_Item_EntradaBeforePost(d); };
  Q_Item_Entrada.afterInsert = [this](DataSet& d) { Q_Item_EntradaAfterInsert(d); };
  Q_Item_Entrada.afterEdit = [this](DataSet& d) { Q_Item_EntradaAfterEdit(d); };
  Q_Item_Entrada.afterPost = [this](DataSet& d) { Q_Item_EntradaAfterPost(d); };
  Q_Item_Entrada.beforeDelete = [this](DataSet& d) { Q_Item_EntradaBeforeDelete(d); };
  Q_Item_Entrada.afterScroll = [this](DataSet& d) { Q_Item_EntradaAfterScroll(d); };
  Q_Item_Entrada.beforeScroll = [this](DataSet&) {
    if (grdItens)
      grdItens->collapseDetails();
  };
  Q_Item_Entrada.afterOpen = [this](DataSet&) {
    formataItens();
    atualizaLinhasOrdemCompra();
  };
  Q_Item_Entrada.afterClose = [this](DataSet&) { Q_LinhasOrdemCompraItem.close(); };
  Q_LinhasOrdemCompraItem.sql().setText(QString::fromUtf8(sql::kLinhasOrdemCompraItem));
  Q_LinhasOrdemCompraItem.afterScroll = [this](DataSet&) { VerificaHistoricoOC(); };
  Q_Ordem_Compra_Entregue.sql().setText(QString::fromUtf8(sql::kOrdemCompraEntregue));
  Q_Titulo_Pagar.sql().setText(QString::fromUtf8(sql::kTituloPagar));
  Q_Grid_Tributacao.sql().setText(QString::fromUtf8(sql::kGridTributacao));
  Q_Grid_Tributacao.setCachedUpdates(true);
  Upd_Grid_Tributacao.insertSql().setText(QString::fromUtf8(sql::kGridTributacaoInsert));
  Upd_Grid_Tributacao.modifySql().setText(QString::fromUtf8(sql::kGridTributacaoUpdate));
  Upd_Grid_Tributacao.deleteSql().setText(QString::fromUtf8(sql::kGridTributacaoDelete));
  Q_Grid_Tributacao.setUpdateObject(&Upd_Grid_Tributacao);
  Q_Grid_Tributacao.afterInsert = [this](DataSet& d) { Q_Grid_TributacaoAfterInsert(d); };
  Q_Grid_Tributacao.beforePost = [this](DataSet& d) { Q_Grid_TributacaoBeforePost(d); };
  Q_Grid_Tributacao.afterScroll = [this](DataSet&) { ds_grid_tributacaoDataChange(); };
  Q_Grid_Tributacao.afterOpen = [this](DataSet&) { ds_grid_tributacaoDataChange(); };
  Q_Compra.sql().setText(QString::fromUtf8(sql::kCompra));
  qryOrdCompAnimais.sql().setText(QString::fromUtf8(sql::kOrdCompAnimais));
  qryWorkflow.sql().setText(QString::fromUtf8(sql::kWorkflow));
  Q_VerificaItemComposto.sql().setText(QString::fromUtf8(sql::kItemComposto));
  Q_DistribuicaoCusto.sql().setText(QString::fromUtf8(sql::kDistribuicaoCusto));
  Q_DistribuicaoCusto.setCachedUpdates(true);
  Upd_DistribuicaoCusto.insertSql().setText(QString::fromUtf8(sql::kDistribuicaoCustoInsert));
  Upd_DistribuicaoCusto.modifySql().setText(QString::fromUtf8(sql::kDistribuicaoCustoUpdate));
  Upd_DistribuicaoCusto.deleteSql().setText(QString::fromUtf8(sql::kDistribuicaoCustoDelete));
  Q_DistribuicaoCusto.setUpdateObject(&Upd_DistribuicaoCusto);
  Q_Total_Custo.sql().setText(QString::fromUtf8(sql::kTotalCusto));
  Q_TipoDocRelacionados.sql().setText(QString::fromUtf8(sql::kTipoDocRelacionados));
  Q_Titulo_Compensacao.sql().setText(QString::fromUtf8(sql::kTituloCompensacao));
  const auto comAtualizacao = [](zorda::data::Query& q, zorda::data::UpdateSql& u, const char* insere, const char* altera,
                                 const char* apaga) {
    q.setCachedUpdates(true);
    if (insere) u.insertSql().setText(QLatin1String(insere));
    if (altera) u.modifySql().setText(QLatin1String(altera));
    if (apaga) u.deleteSql().setText(QLatin1String(apaga));
    q.setUpdateObject(&u);
  };
  Q_Outra_Tributacao.sql().setText(QString::fromUtf8(sql::kOutraTributacao));
  comAtualizacao(Q_Outra_Tributacao, Upd_Outra_Tributacao, sql::kOutraTributacaoInsert, sql::kOutraTributacaoUpdate,
                 sql::kOutraTributacaoDelete);
  Q_Outra_Tributacao.afterInsert = [this](DataSet& d) { Q_Outra_TributacaoAfterInsert(d); };
  Q_Outra_Tributacao.beforePost = [this](DataSet& d) { Q_Outra_TributacaoBeforePost(d); };
  Q_Outra_Tributacao.afterPost = [this](DataSet& d) { Q_Outra_TributacaoAfterPost(d); };
  Q_Outra_Tributacao.afterScroll = [this](DataSet& d) { Q_Outra_TributacaoAfterScroll(d); };
  Q_Frete_Nota.sql().setText(QString::fromUtf8(sql::kFreteNota));
  comAtualizacao(Q_Frete_Nota, Upd_Frete_Nota, sql::kFreteNotaInsert, nullptr, sql::kFreteNotaDelete);
  Q_NotaEntradaInvoice.sql().setText(QString::fromUtf8(sql::kNotaEntradaInvoice));
  comAtualizacao(Q_NotaEntradaInvoice, Upd_NotaEntradaInvoice, sql::kNotaEntradaInvoiceInsert, sql::kNotaEntradaInvoiceUpdate,
                 sql::kNotaEntradaInvoiceDelete);
  Q_HistoricoEquip.sql().setText(QString::fromUtf8(sql::kHistoricoEquip));
  comAtualizacao(Q_HistoricoEquip, Upd_HistoricoEquip, sql::kHistoricoEquipInsert, sql::kHistoricoEquipUpdate,
                 sql::kHistoricoEquipDelete);
  q_DocumentosRelacionados.sql().setText(QString::fromUtf8(sql::kDocumentosRelacionados));
  q_DocumentosRelacionados.setCachedUpdates(true);
  Q_NotaEntradaAnexos.sql().setText(QString::fromUtf8(sql::kNotaEntradaAnexos));
  comAtualizacao(Q_NotaEntradaAnexos, UPD_NotaEntradaAnexos, sql::kNotaEntradaAnexosInsert, sql::kNotaEntradaAnexosUpdate,
                 sql::kNotaEntradaAnexosDelete);
  Q_BO.sql().setText(QString::fromUtf8(sql::kBO));
  Q_OrdemAbastecimento.sql().setText(QString::fromUtf8(sql::kOrdemAbastecimento));
  Q_CartaFrete.sql().setText(QString::fromUtf8(sql::kCartaFrete));
  Q_VerificaNotasReferenciadas.sql().setText(QString::fromUtf8(sql::kVerificaNotasReferenciadas));
  Q_DivergenciaRecepcaoFisica.sql().setText(QString::fromUtf8(sql::kDivergenciaRecepcaoFisica));
  Q_DivergenciaRecepcaoFisicaDet.sql().setText(QString::fromUtf8(sql::kDivergenciaRecepcaoFisicaDet));
  qryTipoLigacao.sql().setText(QString::fromUtf8(sql::kTipoLigacao));
  qryGrupoTensao.sql().setText(QString::fromUtf8(sql::kGrupoTensao));
  Q_EspecieSerie.sql().setText(QString::fromUtf8(sql::kEspecieSerie));
  Q_ModalidadeFrete.sql().setText(QString::fromUtf8(sql::kModalidadeFrete));
  Q_ModalidadeTransporte.sql().setText(QString::fromUtf8(sql::kModalidadeTransporte));
  Q_UF.sql().setText(QString::fromUtf8(sql::kUF));

  b_conferir_nota->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick);
  FecharNota1->OnClick = b_conferir_nota->OnClick;
  b_Protocolo->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::b_ProtocoloClick);
  Protocolo1->OnClick = b_Protocolo->OnClick;
  b_baixar->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::b_baixarClick);
  BaixarDivergencias1->OnClick = b_baixar->OnClick;
  b_reabrir->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick);
  ReabrirDivergencias1->OnClick = b_reabrir->OnClick;
  b_gera_tributacao->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::b_gera_tributacaoClick);
  cbNaturezaOperacao->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::Edit1Exit);
  DBEdtCategoria->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit);
  btnPesquisaCategoria->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick);
  DBEdtCategoria->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == 114 && btnPesquisaCategoria->isEnabled())
      btnPesquisaCategoria->Click();
  };
  // F3 in a lookup field presses its button while the button is enabled.
  const auto f3 = [](TSpeedButton* botao) {
    return [botao](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == 114 && botao->isEnabled())
        botao->Click();
    };
  };
  SpeedButton1->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton1Click);
  cbNaturezaOperacao->OnKeyDown = f3(SpeedButton1);
  btnPesquisaEmpresa->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::b_empresaClick);
  DBEdtCodigoEmpresa->OnKeyDown = f3(btnPesquisaEmpresa);
  b_fornecedor->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick);
  DBEdtCodigoParceiro->OnKeyDown = f3(b_fornecedor);
  DBEdtCNPJParceiro->OnKeyDown = f3(b_fornecedor);
  btnPesquisaMoeda->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::btnPesquisaMoedaClick);
  DBEdtMoeda->OnKeyDown = f3(btnPesquisaMoeda);
  DBEdtMoeda->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdtMoedaExit);
  btnPesquisaSolicitante->OnClick =
      bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::btnPesquisaSolicitanteClick);
  DBEdtSolicitante->OnKeyDown = f3(btnPesquisaSolicitante);
  DBEdtSolicitante->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdtSolicitanteExit);
  SbtContaCorrente->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::SbtContaCorrenteClick);
  DBContaCorrente->OnKeyDown = f3(SbtContaCorrente);
  DBContaCorrente->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteExit);
  b_comissaoentidade->OnClick =
      bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::b_comissaoentidadeClick);
  DBE_ComissaoEntidade->OnKeyDown = f3(b_comissaoentidade);
  DBE_ComissaoEntidade->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeExit);
  DBDataEntrada->OnEnter = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBDataEntradaEnter);
  DBDataEntrada->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBDataEntradaExit);
  DBDataEntrada->OnCloseUp = DBDataEntrada->OnExit;
  DBDataEmissao->OnEnter = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBDataEmissaoEnter);
  DBEdtTotalProdutos->OnEnter = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdtTotalProdutosEnter);
  DBEdtTotalProdutos->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdtTotalProdutosExit);
  DBEdtDespesas->OnEnter = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdtDespesasEnter);
  DBEdtDespesas->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdtDespesasExit);
  DBEdtDescontos->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdtDescontosExit);
  // The other value fields recompute the total when left; entering the total recomputes it too.
  for (TDBEdit* e : {DBEdtFrete, DBEdtIPI, DBEdtICMSST, DBEdtValorServico})
    e->OnExit = [this](TComponent* Sender) {
      if (editando())
        Valor_Total(Sender);
    };
  DBEdtValorTotal->OnEnter = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::Valor_Total);
  for (TEdit* e : {edtPlaceholderCodigo, edtPlaceholderCNPJ}) {
    e->OnEnter = [this, e](TComponent*) {
      TDBEdit* real = e == edtPlaceholderCodigo ? DBEdtCodigoParceiro : DBEdtCNPJParceiro;
      DBEdtCodigoParceiro->raise();
      DBEdtCNPJParceiro->raise();
      real->setFocus();
    };
    e->OnExit = [this](TComponent*) { atualizaCamposParceiro(); };
  }
  DBEdtCodigoEmpresa->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdtCodigoEmpresaExit);
  for (TDBEdit* e : {DBEdtCodigoParceiro, DBEdtCNPJParceiro}) {
    e->OnEnter = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::ParceiroEnter);
    e->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::ParceiroExit);
    e->OnChange = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::ParceiroChange);
  }
  btnContrato->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::btnContratoClick);
  edtContrato->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::edtContratoExit);
  btnParcela->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::btnParcelaClick);
  edtParcela->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::edtParcelaExit);
  edtDataVencimento->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::edtDataVencimentoExit);
  edtContrato->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == 114 && btnContrato->isEnabled())
      btnContrato->Click();
  };
  edtParcela->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == 114 && btnParcela->isEnabled())
      btnParcela->Click();
  };
  DBEdtModelo->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit);
  DBEdtSerie->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit);
  SBConsultaSEFAZ->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick);
  SBSinconizaSEFAZ->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick);
  DBEdtChaveAcesso->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeExit);
  TimerSefaz->OnTimer = [this](TComponent*) {
    if (!LblResultadoSefaz->isHidden()) {
      LblResultadoSefaz->clear();
      LblResultadoSefaz->setVisible(false);
      LblResultadoSefaz->setStyleSheet(QString());
    }
  };
  b_EnviarAnalise->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick);
  PageControl1->OnChange = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::PageControl1Change);
  // Rural property, transport fields and product reception.
  const auto liga = [this](TDBEdit* campo, TSpeedButton* botao, void (TF_Nota_Entrada_Detalhe_Novo::*pesquisa)(TComponent*),
                           void (TF_Nota_Entrada_Detalhe_Novo::*saida)(TComponent*)) {
    if (botao) {
      botao->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, pesquisa);
      campo->OnKeyDown = [botao](TComponent*, int& key, Qt::KeyboardModifiers) {
        if (key == 114 && botao->isEnabled())
          botao->Click();
      };
    }
    campo->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, saida);
  };
  liga(DBEdtPropriedadeRural, btnPropriedadeRural, &TF_Nota_Entrada_Detalhe_Novo::btnPropriedadeRuralClick,
       &TF_Nota_Entrada_Detalhe_Novo::DBEdtPropriedadeRuralExit);
  liga(DBEdtModalidadeTransporte, btnModalidadeTransporte, &TF_Nota_Entrada_Detalhe_Novo::btnModalidadeTransporteClick,
       &TF_Nota_Entrada_Detalhe_Novo::DBEdtModalidadeTransporteExit);
  liga(DBEdtTransportadora, btnTransportadora, &TF_Nota_Entrada_Detalhe_Novo::btnTransportadoraClick,
       &TF_Nota_Entrada_Detalhe_Novo::DBEdtTransportadoraExit);
  liga(DBEdtOrigemFrete, btnOrigemFrete, &TF_Nota_Entrada_Detalhe_Novo::btnOrigemFreteClick,
       &TF_Nota_Entrada_Detalhe_Novo::DBEdtOrigemFreteExit);
  liga(DBEdtDestinoFrete, btnDestinoFrete, &TF_Nota_Entrada_Detalhe_Novo::btnDestinoFreteClick,
       &TF_Nota_Entrada_Detalhe_Novo::DBEdtDestinoFreteExit);
  // The reception's lookup is its button alone.
  btnRecepcao->OnClick = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::btnRecepcaoClick);
  DBEdtRecepcao->OnExit = bindHandler<TF_Nota_Entrada_Detalhe_Novo>(this, &TF_Nota_Entrada_Detalhe_Novo::DBEdtRecepcaoExit);
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() { destroyComponents(); }

TF_Nota_Entrada_Novo* TF_Nota_Entrada_Detalhe_Novo::lista() const { return F_Nota_Entrada_Novo; }

QString TF_Nota_Entrada_Detalhe_Novo::situacao() const {
  return MainTable && MainTable->isActive() ? MainTable->fieldByName(QStringLiteral("SITUACAO")).asString() : QString();
}

bool TF_Nota_Entrada_Detalhe_Novo::importando() const { return ImportandoXML(); }

double TF_Nota_Entrada_Detalhe_Novo::chaveNota() const {
  return importando() ? SequenceNotaEntradaImportacao : MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
}

// ---- creation and set-up

void TF_Nota_Entrada_Detalhe_Novo::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // The other nine satellite dialogs are created here by their units as they come.
  F_Consulta_Divergencia_Detalhe_Novo = zorda::ui::create<TF_Consulta_Divergencia_Detalhe_Novo>(nullptr);
  F_Nota_Entrada_Detalhe_Item_Novo = zorda::ui::create<TF_Nota_Entrada_Detalhe_Item_Novo>(nullptr, this);
  F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo = zorda::ui::create<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>(nullptr, this);
  F_Nota_Entrada_Detalhe_Tributacao_Novo = zorda::ui::create<TF_Nota_Entrada_Detalhe_Tributacao_Novo>(nullptr, this);
  F_Nota_Entrada_Detalhe_Custo_Novo = zorda::ui::create<TF_Nota_Entrada_Detalhe_Custo_Novo>(nullptr, this);
  F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = zorda::ui::create<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo>(nullptr, this);
  F_Nota_Entrada_Detalhe_Ordem_Novo = zorda::ui::create<TF_Nota_Entrada_Detalhe_Ordem_Novo>(nullptr, this);
  F_Nota_Entrada_Detalhe_Anexos_Novo = zorda::ui::create<TF_Nota_Entrada_Detalhe_Anexos_Novo>(nullptr, this);
  F_Nota_Entrada_Frete_Novo = zorda::ui::create<TF_Nota_Entrada_Frete_Novo>(nullptr, this);
  instalaNotaEntradaEmUso(true);
}

void TF_Nota_Entrada_Detalhe_Novo::FormDestroy(TComponent* Sender) {
  instalaNotaEntradaEmUso(false);
  if (F_Nota_Entrada_Detalhe_Item_Novo) {
    F_Nota_Entrada_Detalhe_Item_Novo->Free();
    F_Nota_Entrada_Detalhe_Item_Novo = nullptr;
  }
  if (F_Nota_Entrada_Detalhe_Tributacao_Novo) {
    F_Nota_Entrada_Detalhe_Tributacao_Novo->Free();
    F_Nota_Entrada_Detalhe_Tributacao_Novo = nullptr;
  }
  if (F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo) {
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->Free();
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo = nullptr;
  }
  if (F_Nota_Entrada_Detalhe_Custo_Novo) {
    F_Nota_Entrada_Detalhe_Custo_Novo->Free();
    F_Nota_Entrada_Detalhe_Custo_Novo = nullptr;
  }
  if (F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo) {
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->Free();
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = nullptr;
  }
  if (F_Nota_Entrada_Frete_Novo) {
    F_Nota_Entrada_Frete_Novo->Free();
    F_Nota_Entrada_Frete_Novo = nullptr;
  }
  if (F_Nota_Entrada_Detalhe_Anexos_Novo) {
    F_Nota_Entrada_Detalhe_Anexos_Novo->Free();
    F_Nota_Entrada_Detalhe_Anexos_Novo = nullptr;
  }
  if (F_Nota_Entrada_Detalhe_Ordem_Novo) {
    F_Nota_Entrada_Detalhe_Ordem_Novo->Free();
    F_Nota_Entrada_Detalhe_Ordem_Novo = nullptr;
  }
  if (F_Consulta_Divergencia_Detalhe_Novo) {
    F_Consulta_Divergencia_Detalhe_Novo->Free();
    F_Consulta_Divergencia_Detalhe_Novo = nullptr;
  }
  TF_DetailGrid2::FormDestroy(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::FormShow(TComponent* Sender) {
  DataSet& nota = *MainTable;
  const auto campo = [&nota](const char* n) -> Field& { return nota.fieldByName(QLatin1String(n)); };
  const double chave = campo("SEQUENCIAL_NOTA_ENTRADA").asFloat();
  const bool inserindo = nota.state() == DataSetState::Insert;
  // 1.
  V_Carrega_CPF_CNPJ = false;
  v_credito_icms_ativo_permanente = 0;
  nao_gravou_detalhe = false;
  v_larguracoluna = 193;
  OnCommit = [this](bool Delete) { EnviaWebhookNotaEntrada(Delete); };
  utiliza_registroc100 = vObrigatorioTituloPagar = vRealizaApontamentoRetornoNotaRemessa = 0;
  FirstTabField = DBEdtCodigoParceiro;
  vCGCFornecedorold = DBEdtCodigoParceiro->Text();
  pnlInferior->setFixedHeight(95);
  // 2.
  TF_DetailGrid2::FormShow(Sender);
  // 3.
  quebraPeso = utilizaQuantidadeCaixa = vNFE_Produtor_Rural = vNF_Frete = 0;
  auxT = inserindo ? 0 : 1;
  v_codigo_cliente_old = campo("CODIGO_CLIENTE").asFloat();
  v_codigo_fornecedor_old = campo("CODIGO_FORNECEDOR").asFloat();
  GERAR_ITEM_ENTRADA = RetornaConfig(QStringLiteral("GERAR_ITEM_ENTRADA")).toInt();
  // 4.
  Q_Parametros.close();
  Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
  Q_Parametros.open();
  for (zorda::data::Query* q : {&Q_NotaEntradaAnexos, &Q_Ordem_Compra_Entregue, &Q_Titulo_Pagar, &Q_Item_Entrada, &Q_Frete_Nota,
                                &Q_Grid_Tributacao}) {
    q->close();
    q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(chave);
    if (q == &Q_Grid_Tributacao)
      q->paramByName(QStringLiteral("FRETE")).setAsFloat(campo("EH_FRETE").asFloat());
    q->open();
  }
  for (zorda::data::Query* q : {&qryTipoLigacao, &qryGrupoTensao}) {
    q->close();
    q->open();
  }
  // 5.
  AjustaAbaEnergia();
  // 6.
  formataTributacao();
  if (!Q_Grid_Tributacao.isEmpty())
    cbNaturezaOperacao->setText(Q_Grid_Tributacao.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asString());
  // 7.
  abreOutraTributacao(chave);
  // 8.
  Q_TipoDocRelacionados.close();
  Q_TipoDocRelacionados.open();
  dbcomboTipo->refreshList();
  reabreDocumentosRelacionados();
  // 8, 10.
  abreDistribuicaoCusto(chave);
  reabre(Q_NotaEntradaInvoice, "SEQUENCIAL_NOTA_ENTRADA", chave);
  // The close compares the amounts of this invoice's links, whether or not their footer was drawn.
  valor_total_invoice = somaInvoicesNota();
  // 11.
  if (!cbNaturezaOperacao->Text().isEmpty() && nota.state() == DataSetState::Edit && podeFocar(cbNaturezaOperacao))
    Edit1Exit(cbNaturezaOperacao);
  else
    lblDescricaoNatureza->clear();
  // 12.
  PageControl1->setActivePage(TS_Itens);
  PageControl2->setActivePage(TS_DivergenciasNota);
  // 13, 14.
  const bool complemento = RetornaConfig(QStringLiteral("VISUALIZA_NUMERO_COMPLEMENTO")).toInt() == 1;
  const bool documento = RetornaConfig(QStringLiteral("Documento_Nota_Entrada")).toInt() == 1;
  DBEdtNumeroComplemento->setVisible(complemento);
  // "a" joins the document to the complement: it shows only with both.
  lblA->setVisible(complemento && documento);
  DBEdtDocumento->setVisible(documento);
  pgInferior->setPageVisible(TS_Contabil, RetornaConfig(QStringLiteral("Utiliza_Objeto_Custo_Entrada")).toInt() == 1);
  // 15.
  {
    const bool parcelas = v_credito_icms_ativo_permanente == 0;
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
      b->setEnabled(parcelas);
    for (TMenuItem* m : {AdicionaTitulo1, ModificaTitulo1, ExcluiTitulo1})
      m->Enabled = parcelas;
    grdTitulosPagar->setEnabled(true);
    grpOrdemCompra->setEnabled(true);
    for (TSpeedButton* b : {b_AdicionaItem, b_ExcluiItem})
      b->setEnabled(true);
    restricaoOrigem();
  }
  // 16.
  DBEdit28Exit(this);
  // 17.
  DBEdtCategoria->setEnabled(inserindo);
  btnPesquisaCategoria->setEnabled(inserindo);
  DBEdtMoeda->setEnabled(inserindo);
  btnPesquisaMoeda->setEnabled(inserindo);
  DBEdtCategoria->setStyleSheet(inserindo ? kBranco : kMenu);
  DBEdtMoeda->setStyleSheet(inserindo ? kBranco : kMenu);
  // 18, 19.
  const QString sit = situacao();
  b_baixar->setEnabled(sit == QLatin1String("V"));
  b_reabrir->setEnabled(false);
  BaixarDivergencias1->Enabled = sit == QLatin1String("V");
  ReabrirDivergencias1->Enabled = false;
  b_conferir_nota->setEnabled(sit != QLatin1String("C") && sit != QLatin1String("R"));
  b_Protocolo->setEnabled(sit == QLatin1String("F"));
  Protocolo1->Enabled = sit == QLatin1String("F");
  // 20.
  if (!inserindo)
    numero_antigo = campo("NOTA_ENTRADA").asFloat();
  // 21.
  grpDistribuicaoCusto->setVisible(distribuicaoCustoVisivel(inserindo));
  // 22.
  plano_contas_unificado = RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
  pnlTabelaRateio->setVisible(plano_contas_unificado == 1 && !TS_Itens->TabVisible());
  lblEmpenhoNota->setCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
  if (plano_contas_unificado == 1 && !campo("CODIGO_EMPENHO").isNull() && editando())
    verifica_conta_contabil(campo("CODIGO_EMPENHO").asFloat());
  {
    std::vector<TColumn> colunas = grdDistribuicaoCusto->Columns;
    colunas[1].Title = plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    colunas[4].Visible = colunas[5].Visible = plano_contas_unificado != 1;
    grdDistribuicaoCusto->setColumns(colunas);
  }
  // 23.
  {
    auto q = abre(sql::kCategoriaFlags, {{"CATEGORIA", campo("SEQUENCIAL_CATEGORIA_ENTRADA").value()}});
    const auto flag = [&q](const char* n, double padrao) {
      return q->isEmpty() || q->fieldByName(QLatin1String(n)).isNull() ? padrao : q->fieldByName(QLatin1String(n)).asFloat();
    };
    obriga_ordem_compra = int(flag("OBRIGATORIO_ORDEM_COMPRA", 1));
    contrato_despesa = int(flag("CONTRATO_DESPESA", 0));
    valida_comissao = flag("VALIDA_COMISSAO", 0) == 1;
    valida_comissao_compra = flag("VALIDA_COMISSAO_COMPRA", 0) == 1;
    valida_fechamento_frete_compra = flag("VALIDA_FECHAMENTO_FRETE_COMPRA", 0) == 1;
    solicita_boletim_ocorrencia = int(flag("SOLICITAR_BOLETIM_OCORRENCIA", 0));
    exige_ordem_abastecimento = int(flag("EXIGE_ORDEM_ABASTECIMENTO", 0));
    utiliza_registroc100 = int(flag("EFD_REGISTROC100", 0));
    vObrigatorioTituloPagar = int(flag("OBRIGATORIO_TITULO_PAGAR", 0));
    vRealizaApontamentoRetornoNotaRemessa = int(flag("REALIZAR_APONTAMENTO_RET_REM", 0));
  }
  // 25.
  utiliza_workflow = abre(sql::kGrupoWorkflow, {})->field(0).asFloat() == 1 ? 1 : 0;
  pnlSolicitante->setVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
  // 26.
  if (TS_Transporte->TabVisible())
    exibePlacaVeiculo(campo("UTILIZA_PLACA").asFloat() == 1);
  // 27.
  grpComissaoVenda->setVisible(valida_comissao);
  grpComissaoCompra->setVisible(!valida_comissao && (valida_comissao_compra || valida_fechamento_frete_compra));
  grpComissaoCompra->setTitle(valida_comissao_compra ? QStringLiteral("Fechamento Comissão Compra")
                                                     : QStringLiteral("Fechamento Frete Compra"));
  // 28.
  reabre(Q_BO, "SEQUENCIAL_NOTA_ENTRADA", chave);
  controlaBotoesBoletim(false);
  ajustaRegraFinanceira();
  reabre(Q_OrdemAbastecimento, "SEQUENCIAL_NOTA_ENTRADA", chave);
  Q_OrdemAbastecimento.fieldByName(QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO")).setDisplayFormat(QStringLiteral("#00000"));
  reabre(qryOrdCompAnimais, "SEQUENCIAL_NOTA_ENTRADA", chave);
  qryOrdCompAnimais.fieldByName(QStringLiteral("VALOR_TOTAL")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
  valida_ordem_compra_animais = true;
  // 29.
  old_despesas_acessorias = new_despesas_acessorias = campo("DESPESAS_ACESSORIAS").asFloat();
  old_total_produtos = new_total_produtos = campo("TOTAL_PRODUTOS").asFloat();
  old_descontos = new_descontos = campo("DESCONTOS").asFloat();
  // 30.
  configurarCampoDesconto(*this, 0, zorda::data::Currency(), QStringLiteral("N"));
  // 31.
  {
    const bool iva = codigoPaisEmpresa() == 5860;
    grpTributacao->setTitle(iva ? QStringLiteral("IVA") : QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
    std::vector<TColumn> colunas = grdItens->Columns;
    for (TColumn& c : colunas)
      if (c.FieldName == QLatin1String("VALOR_ICMS_NFE"))
        c.Title = iva ? QStringLiteral("IVA") : QStringLiteral("Valor Imposto");
    grdItens->setColumns(colunas);
  }
  // 32.
  if (campo("TIPO_ENTIDADE").asString() == QLatin1String("E")) {
    campo("NOTA_ENTRADA").setDisplayFormat(QString());
    campo("NOTA_ENTRADA").setEditMask(QString());
  }
  // 33.
  reabre(Q_VerificaNotasReferenciadas, "SEQUENCIAL_NOTA_ENTRADA", chave);
  if (campo("SEQUENCIAL_CARTA_FRETE").isNull()) {
    Q_CartaFrete.close();
    grpCartaFrete->setVisible(false);
  } else {
    reabre(Q_CartaFrete, "SEQUENCIAL_CARTA_FRETE", campo("SEQUENCIAL_CARTA_FRETE").value());
    for (const char* c : {"VALOR_SUBCONTRATACAO", "VALOR_PRESTACAO_SERVICO_TOTAL"})
      Q_CartaFrete.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    grpCartaFrete->setVisible(true);
  }
  // 34.
  atualizaCamposParceiro();
  verificaWorkflow();
  habilitaDesabilitaCampos();
  ativaDesativaTela(!situacaoTravada(sit));
  exibePageControlInferior();
  // 35.
  reabre(Q_EspecieSerie, "CODIGO_MODELO_DOCUMENTO", campo("CODIGO_MODELO_DOCUMENTO").value());
  // 36.
  v_codigo_modelo_documento_old = campo("CODIGO_MODELO_DOCUMENTO").asString();
  v_sequencial_categoria_entrada_old = campo("SEQUENCIAL_CATEGORIA_ENTRADA").asFloat();
  ErroChaveAcessoSefaz = QStringLiteral("N");
  v_ChaveAcessoNfe.clear();
  SincronizaTecnoSpeed = 0;
  imgChaveValida->setVisible(false);
  imgChaveInvalida->setVisible(false);
  SBConsultaSEFAZ->setEnabled(false);
  SBSinconizaSEFAZ->setEnabled(false);
  // 37.
  AtualizaPainelConsultaChave();
  // 38. The flag means "the next show opens on Conferência": this show acts on it and clears it.
  if (encontrouDivergencia) {
    encontrouDivergencia = false;
    PageControl1->setActivePage(TS_Conferencia);
    PageControl1Change(PageControl1);
  }
  // 39.
  V_Carrega_CPF_CNPJ = true;
  // 40.
  if (sit == QLatin1String("O")) {
    liberaTelaAnalise(false);
    ativaDesativaTela(false);
    b_conferir_nota->setCaption(kFechar);
    FecharNota1->Caption = QStringLiteral("Fechar Nota");
  } else {
    liberaTelaAnalise(true);
  }
  // 41.
  if (importando() && contrato_despesa == 1 && lista()) {
    if (nota.state() == DataSetState::Browse)
      nota.edit();
    campo("NUMERO_TITULO").setAsString(lista()->v_numero_titulo);
    edtParcelaExit(this);
  }
  // 42.
  posicionaTitulosPagar(compensacaoVisivel());
  if (compensacaoVisivel())
    reabre(Q_Titulo_Compensacao, "SEQUENCIAL_NOTA_ENTRADA", chave);
  else
    Q_Titulo_Compensacao.close();
  // 43.
  {
    auto q = abre(sql::kRessarcimento, {{"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value()}});
    V_Ressarcimento_Automatico = q->isEmpty() ? QStringLiteral("N") : q->field(0).asString();
  }
  // The origin invoice's search goes with the complement fields the category shows.
  b_NF_Origem->setVisible(DBEdtNotaComplemento->isVisibleTo(this));
  // The category's instalment rule and the screen's enabling above open what the origin closes.
  restricaoOrigem();
}

void TF_Nota_Entrada_Detalhe_Novo::restricaoOrigem() {
  // The origin "R": no instalments, orders or items of its own; the payables stay browsable.
  if (!MainTable || MainTable->fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("R"))
    return;
  for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
    b->setEnabled(false);
  for (TMenuItem* m : {AdicionaTitulo1, ModificaTitulo1, ExcluiTitulo1})
    m->Enabled = false;
  grpOrdemCompra->setEnabled(false);
  for (TSpeedButton* b : {b_AdicionaItem, b_ExcluiItem})
    b->setEnabled(false);
}

void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change(TComponent*) {
  const double chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  TTabSheet* ativa = PageControl1->ActivePage();
  reabre(Q_VerificaNotasReferenciadas, "SEQUENCIAL_NOTA_ENTRADA", chave);
  if (ativa == TS_Itens) {
    reabre(Q_Item_Entrada, "SEQUENCIAL_NOTA_ENTRADA", chave);
    // 3. An invoice without items gets those of its purchase orders, once it is stored.
    if (Q_Item_Entrada.isEmpty() && GERAR_ITEM_ENTRADA == 1) {
      if (situacao() != QLatin1String("F")) {
        if (MainTable->state() == DataSetState::Browse)
          MainTable->edit();
        salvaEmEdicao();
      }
      executa(sql::kGeraItemEntrada, {{"sequencial_nota", chave}});
      reabre(Q_Item_Entrada, "SEQUENCIAL_NOTA_ENTRADA", chave);
    }
    // The shipment note only for a category recording returns against them.
    std::vector<TColumn> colunas = grdItens->Columns;
    for (TColumn& c : colunas)
      if (c.FieldName == QLatin1String("NOTA_REMESSA"))
        c.Visible = vRealizaApontamentoRetornoNotaRemessa == 1;
    grdItens->setColumns(colunas);
  }
  // 2. An invoice without tax lines gets them; the CFOP selector lists the lines' CFOPs.
  if (ativa == TS_Impostos && grpTributacao->isVisibleTo(TS_Impostos)) {
    if (abre(sql::kExisteTributacao, {{"SEQUENCIAL_NOTA_ENTRADA", chave}})->isEmpty())
      executa(sql::kGeraTributacao, {{"sequencial_nota", chave}});
    QStringList cfops;
    for (auto q = abre(sql::kCfopsTributacao, {{"SEQUENCIAL_NOTA_ENTRADA", chave}}); !q->eof(); q->next())
      cfops << q->field(0).asString();
    cbNaturezaOperacao->setItems(cfops);
    if (cfops.isEmpty()) {
      cbNaturezaOperacao->setText(QString());
      lblDescricaoNatureza->clear();
    } else {
      cbNaturezaOperacao->setItemIndex(0);
    }
    atualizaGradeTributacao();
  }
  // 4, 5.
  arrumaBandasRecepcaoFisica();
  habilitaDesabilitaCampos();
  if (ativa == TS_Conferencia) {
    Q_Compra.close();
    Q_Compra.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(chave);
    Q_Compra.paramByName(QStringLiteral("SITUACAO")).setAsString(situacao());
    TF_Nota_Entrada_Novo* l = lista();
    const bool console = l && l->Q_NotaEntradaParametro.isActive() && !l->Q_NotaEntradaParametro.isEmpty() &&
                         l->Q_NotaEntradaParametro.fieldByName(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA")).asFloat() == 1;
    Q_Compra.paramByName(QStringLiteral("CONSOLE")).setAsFloat(console ? 1 : 0);
    Q_Compra.open();
    // The products show under their material only while the invoice has composite items.
    grdRecepcaoFisica->setDetail(existemItensCompostos() ? detalheRecepcaoFisica : zorda::ui::TGridDetail{});
    reabre(Q_DivergenciaRecepcaoFisica, "P_SEQUENCIAL_NOTA_ENTRADA", chave);
    reabre(Q_DivergenciaRecepcaoFisicaDet, "P_SEQUENCIAL_NOTA", chave);
    PageControl2->setPageVisible(TS_DivergenciasCompra, console);
    PageControl2->setPageVisible(TS_DivergenciasResolvidas, console);
    b_EnviarAnalise->setCaption(situacao() == QLatin1String("O") ? QStringLiteral("Desfazer Envio")
                                                                   : QStringLiteral("Enviar para Análise"));
  }
  if (ativa == TS_HistoricoBem)
    reabre(Q_HistoricoEquip, "SEQUENCIAL_NOTA_ENTRADA", chave);
  // 12. The tax lines' actions through the grid's popup menu only.
  ativaDesativaTela(!situacaoTravada(situacao()));
  pnlBotoesTributacao->setVisible(false);
  if (ativa == TS_Anexos)
    habilitaAnexos({QStringLiteral("F"), QStringLiteral("C"), QStringLiteral("R"), QStringLiteral("O")});
  if (ativa == TS_Financeiro) {
    // 8.
    if (situacao() != QLatin1String("F")) {
      if (MainTable->state() == DataSetState::Browse)
        MainTable->edit();
      salvaEmEdicao();
    }
    grpDistribuicaoCusto->setVisible(distribuicaoCustoVisivel(false));
    if (grpDistribuicaoCusto->isVisibleTo(this))
      executa(sql::kGeraCustoNotaFrete, {{"SEQUENCIAL_NOTA", chave}});
    abreDistribuicaoCusto(chave);
    if (compensacaoVisivel())
      reabre(Q_Titulo_Compensacao, "SEQUENCIAL_NOTA_ENTRADA", chave);
    // 13.
    Q_Titulo_Pagar.close();
    Q_Titulo_Pagar.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(chave);
    Q_Titulo_Pagar.open();
    // The category's rule on the payable buttons, then the gate of the balance still to distribute.
    controlaBotoesTitulosPagar();
    abreRodapeCusto();
  }
  // 10. A new invoice's entry date stays open until it has a payable title.
  if (MainTable->state() == DataSetState::Insert) {
    DBDataEntrada->setEnabled(Q_Titulo_Pagar.isActive() && Q_Titulo_Pagar.isEmpty());
    DBDataEntrada->setReadOnly(!DBDataEntrada->isEnabled());
  }
  if (ativa == TS_Impostos) {
    abreOutraTributacao(chave);
    // The screen's enabling opened every button: a line of the generation is neither deleted nor changed.
    ds_grid_tributacaoDataChange();
    Q_Outra_TributacaoAfterScroll(Q_Outra_Tributacao);
  }
  // 14.
  if (ativa == TS_DocumentosRelacionados && !Q_Parametros.isActive()) {
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_Parametros.open();
  }
  if (ativa == TS_DocumentosRelacionados) {
    const bool vazia = !q_DocumentosRelacionados.isActive() || q_DocumentosRelacionados.isEmpty();
    dbcomboTipo->setEnabled(vazia);
    checkRateioManual->setEnabled(vazia);
    ajustaColunasDocumentos();
  }
  restricaoOrigem();
  verificaWorkflow();
}

double TF_Nota_Entrada_Detalhe_Novo::codigoPaisEmpresa() const {
  const TF_Nota_Entrada_Novo* l = lista();
  if (l && l->Q_ConfigZorda.isActive() && !l->Q_ConfigZorda.isEmpty())
    return l->Q_ConfigZorda.fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat();
  return RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble();
}

void TF_Nota_Entrada_Detalhe_Novo::formataItens() {
  const auto formata = [this](const QString& formato, std::initializer_list<const char*> colunas) {
    for (const char* c : colunas)
      if (Field* f = Q_Item_Entrada.findField(QLatin1String(c))) f->setDisplayFormat(formato);
  };
  formata(QStringLiteral("###,###,##0.00"),
          {"VALOR_TOTAL", "VALOR_IPI", "VALOR_MERCADORIA", "ICMS", "IPI", "PERCENTUAL_DESCONTO", "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO",
           "VALOR_ACRESCIMO", "VALOR_BASE_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA", "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE",
           "VALOR_ICMS_ISENTAS", "VALOR_ICMS_OUTRAS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_ICMS_ST_RETIDO",
           "VALOR_ICMS_ST_RETIDO", "BASE_CALCULO_IPI", "VALOR_IPI_NFE", "VALOR_IPI_ISENTAS", "VALOR_IPI_OUTRAS", "BASE_CALCULO_PIS",
           "VALOR_PIS_NFE", "VALOR_PIS_MI", "VALOR_PIS_NT", "VALOR_PIS_EX", "BASE_PIS_MI", "BASE_PIS_NT", "BASE_PIS_EX", "BASE_CREDITO_PIS",
           "VALOR_CREDITO_PIS", "BASE_CALCULO_COFINS", "VALOR_COFINS_NFE", "VALOR_COFINS_MI", "VALOR_COFINS_NT", "VALOR_COFINS_EX",
           "BASE_COFINS_MI", "BASE_COFINS_NT", "BASE_COFINS_EX", "BASE_CREDITO_COFINS", "VALOR_CREDITO_COFINS", "BASE_CALCULO_ISS",
           "VALOR_ISS", "DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA", "DIFAL_VALOR_ICMS_INICIO",
           "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO", "DESPESAS_ADUANEIRAS", "IOF", "IMPRIME_OBS_BASE_CALCULO_ICMS",
           "IMPRIME_OBS_VALOR_ICMS", "VALOR_FRETE", "DESPESAS_ACESSORIAS", "DESCONTO_NOTA", "DIFERENCIAL_ALIQUOTA",
           "BASE_DIFERENCIAL_ALIQUOTA", "VALOR_DESONERACAO", "VALOR_ICMS_DESTACADO_NFE", "VALOR_DIFERENCIAL_ALIQUOTA"});
  formata(QStringLiteral("#0.00"),
          {"ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_INTERNO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "ALIQUOTA_ISS",
           "DIFAL_ALIQUOTA_ICMS_DESTINO", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_PERCENTUAL_POBREZA",
           "DIFAL_ALIQUOTA_INTERESTADUAL", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO", "CREDITO_PRESUMIDO_PIS_COFINS",
           "IMPORT_VALOR_ADICIONAL_RENOV", "ALIQUOTA_DESONERACAO", "ALIQUOTA_ESTADO_ORIGEM"});
  formata(QStringLiteral("#0.0000"), {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"});
  formata(QStringLiteral(",0.0000"), {"QUANTIDADE_UND", "ICMS_DIFERIDO"});
  formata(QStringLiteral("###,###,##0.0000"), {"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS", "ALIQUOTA_REDUCAO_ICMS_ST"});
  formata(QStringLiteral("###,##0.0000000"), {"VALOR_UNITARIO"});
  formata(QStringLiteral("###,##0.000000"), {"CUSTO_MEDIO"});
  formata(QStringLiteral(",0.0000000"), {"VALOR_UNITARIO_ITEM"});
  formata(QStringLiteral(",0.00"), {"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "TAXA_DEPRECIACAO_BEM", "VALOR_ORIGINAL_CIAP_BEM"});
  formata(QStringLiteral(",0.000"), {"VALOR_BASE_CIAP_BEM"});
  const Field* composicao = Q_Item_Entrada.isEmpty() ? nullptr : Q_Item_Entrada.findField(QStringLiteral("POSSUI_COMPOSICAO"));
  formata(composicao && !composicao->isNull() && composicao->asFloat() != 0 ? QStringLiteral(",0.00") : QStringLiteral(",0"),
          {"QUANTIDADE_CAIXA"});
}

void TF_Nota_Entrada_Detalhe_Novo::formataTributacao() {
  for (const char* c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
    Q_Grid_Tributacao.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
  Q_Grid_Tributacao.fieldByName(QStringLiteral("ALIQUOTA")).setDisplayFormat(QStringLiteral("#,###,###,##0.0000"));
}

void TF_Nota_Entrada_Detalhe_Novo::atualizaGradeTributacao() {
  const QString cfop = cbNaturezaOperacao->Text().trimmed();
  if (cfop.isEmpty())
    return;
  const double chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  Q_Grid_Tributacao.close();
  Q_Grid_Tributacao.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(chave);
  Q_Grid_Tributacao.paramByName(QStringLiteral("FRETE")).setAsFloat(MainTable->fieldByName(QStringLiteral("EH_FRETE")).asFloat());
  Q_Grid_Tributacao.open();
  abreOutraTributacao(chave);
  formataTributacao();
  b_gera_tributacao->setEnabled(cfop != QLatin1String("0"));
  if (!Q_Grid_Tributacao.isEmpty()) {
    cbNaturezaOperacao->setText(Q_Grid_Tributacao.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asString());
    Edit1Exit(cbNaturezaOperacao);
  }
  if (!cbNaturezaOperacao->Text().trimmed().isEmpty())
    Edit1Exit(cbNaturezaOperacao);
}

bool TF_Nota_Entrada_Detalhe_Novo::podeFocar(QWidget* w) const {
  return w->isEnabled() && w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus;
}

void TF_Nota_Entrada_Detalhe_Novo::Edit1Exit(TComponent*) {
  DataSet& nota = *MainTable;
  const QString cfop = cbNaturezaOperacao->Text();
  // 1.
  b_gera_tributacao->setEnabled(!cfop.isEmpty() && cfop != QLatin1String("0"));
  // 2.
  if (cfop.isEmpty())
    return;
  auto natureza = abre(sql::kNaturezaOperacao, {{"CODIGO_NATUREZA_OPERACAO", cfop}});
  const bool foca = podeFocar(cbNaturezaOperacao);
  // A refusal is shown; the combo keeps the focus and the exit stops when the combo can take it
  // (its tab shown), else the exit goes on.
  const auto recusaCfop = [this, foca](const char* mensagem) {
    encontrouDivergencia = true;
    MessageDlg(QString::fromUtf8(mensagem), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (foca) {
      cbNaturezaOperacao->setFocus();
      Abort();
    }
  };
  // 3.
  if (natureza->isEmpty()) {
    recusaCfop("CFOP inexistente !");
  } else if (nota.fieldByName(QStringLiteral("EH_FRETE")).asFloat() == 0 && codigoPaisEmpresa() != 5860) {
    // 4.
    const QString tipo = natureza->fieldByName(QStringLiteral("TIPO_NATUREZA")).asString();
    const QString ufParceiro = nota.fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).asString();
    if (ufParceiro == nota.fieldByName(QStringLiteral("UF_EMPRESA")).asString()) {
      if (tipo != QLatin1String("DE"))
        recusaCfop("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!");
    } else if (ufParceiro == QLatin1String("EX")) {
      if (tipo != QLatin1String("EI"))
        recusaCfop("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
    } else if (tipo != QLatin1String("FE")) {
      encontrouDivergencia = true;
      MessageDlg(QStringLiteral("Não pode utilizar esta CFOP, pois não é Fora do Estado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      if (foca) {
        PageControl1->setActivePage(TS_Impostos);
        cbNaturezaOperacao->setFocus();
        Abort();
      }
    }
  }
  // 5.
  lblDescricaoNatureza->setText(natureza->isEmpty() ? QString() : natureza->fieldByName(QStringLiteral("NOME")).asString());
  // 6.
  Q_Grid_Tributacao.close();
  Q_Grid_Tributacao.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
      .setAsFloat(nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
  Q_Grid_Tributacao.paramByName(QStringLiteral("FRETE")).setAsFloat(nota.fieldByName(QStringLiteral("EH_FRETE")).asFloat());
  Q_Grid_Tributacao.open();
  formataTributacao();
}

// The entry CFOPs of the invoice's kind: within the state, from another state or from abroad by the
// partner's state; a freight invoice lists them all.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton1Click(TComponent*) {
  if (podeFocar(cbNaturezaOperacao))
    cbNaturezaOperacao->setFocus();
  TF_PesquisaGlobal2* p = F_PesquisaGlobal2;
  if (!p)
    return;
  DataSet& nota = *MainTable;
  const QString ufParceiro = nota.fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).asString();
  const bool todas = nota.fieldByName(QStringLiteral("EH_FRETE")).asFloat() == 1;
  const QString tipo = ufParceiro == QLatin1String("EX")                                           ? QStringLiteral("EI")
                       : ufParceiro == nota.fieldByName(QStringLiteral("UF_EMPRESA")).asString() ? QStringLiteral("DE")
                                                                                                  : QStringLiteral("FE");
  const QVariant escolhida = p->Open(QString::fromUtf8(sql::kPesquisaCfopsEntrada),
                                     {{QStringLiteral("TODAS"), todas ? 1 : 0}, {QStringLiteral("TIPO_NATUREZA"), tipo}}, 2, 1, 1,
                                     pgWordSearch);
  if (escolhida.isNull() || !escolhida.isValid())
    return;
  cbNaturezaOperacao->setText(escolhida.toString());
  Edit1Exit(cbNaturezaOperacao);
}

void TF_Nota_Entrada_Detalhe_Novo::edtParcelaExit(TComponent*) {
  DataSet& nota = *MainTable;
  const auto campo = [&nota](const char* n) -> Field& { return nota.fieldByName(QLatin1String(n)); };
  const QString sit = campo("SITUACAO").asString();
  if (sit != QLatin1String("A") && sit != QLatin1String("D"))
    return;
  const auto limpa = [&] {
    if (nota.state() == DataSetState::Browse)
      nota.edit();
    for (const char* c : {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"})
      campo(c).clear();
  };
  // 1.
  if (campo("NUMERO_TITULO").asString().isEmpty()) {
    limpa();
    return;
  }
  // 2.
  if (campo("ID_CONTRATO").isNull()) {
    limpa();
    recusa(QStringLiteral("É necessário informar o contrato!"), TMsgDlgType::mtWarning);
  }
  // 3.
  auto parcela = abre(sql::kParcelaContrato, {{"SEQUENCIAL_NOTA_ENTRADA", campo("SEQUENCIAL_NOTA_ENTRADA").value()},
                                                 {"TITULO", campo("SEQUENCIAL_TITULO_PAGAR").value()},
                                                 {"ID_CONTRATO", campo("ID_CONTRATO").value()},
                                                 {"NUMERO_TITULO", campo("NUMERO_TITULO").asString()}});
  // 4.
  if (parcela->isEmpty())
    return;
  txtValor->setText(parcela->fieldByName(QStringLiteral("VALOR")).asString());
  if (nota.state() == DataSetState::Browse)
    nota.edit();
  campo("VENCIMENTO_PARCELA").setValue(parcela->fieldByName(QStringLiteral("DATA_VENCIMENTO")).value());
  campo("NUMERO_TITULO").setAsString(parcela->fieldByName(QStringLiteral("NUMERO_TITULO")).asString());
  campo("VALOR_TITULO").setValue(parcela->fieldByName(QStringLiteral("VALOR")).value());
  // The instalment's own key too: only then does "held by no other invoice" see it, and two invoices
  // cannot settle one instalment.
  campo("SEQUENCIAL_TITULO_PAGAR").setValue(parcela->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
}

void TF_Nota_Entrada_Detalhe_Novo::reabre(zorda::data::Query& q, const char* parametro, const QVariant& valor) {
  q.close();
  q.paramByName(QLatin1String(parametro)).setValue(valor);
  q.open();
}

bool TF_Nota_Entrada_Detalhe_Novo::compensacaoVisivel() const {
  return Q_Parametros.isActive() && !Q_Parametros.isEmpty() &&
         Q_Parametros.fieldByName(QStringLiteral("UTILIZA_COMPENSACAO_FINANCEIRA")).asFloat() == 1 &&
         MainTable->fieldByName(QStringLiteral("DEVOLUCAO")).asFloat() == 0;
}

void TF_Nota_Entrada_Detalhe_Novo::abreOutraTributacao(double chave) {
  DataSet& nota = *MainTable;
  Q_Outra_Tributacao.close();
  Q_Outra_Tributacao.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(chave);
  {
    auto pais = abre(sql::kCodigoPais, {{"CODIGO_EMPRESA", nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
    if (pais->isEmpty() || pais->field(0).isNull())
      Q_Outra_Tributacao.paramByName(QStringLiteral("CODIGO_PAIS")).setValue(QVariant());
    else
      Q_Outra_Tributacao.paramByName(QStringLiteral("CODIGO_PAIS")).setAsFloat(pais->field(0).asFloat());
  }
  Q_Outra_Tributacao.paramByName(QStringLiteral("FRETE")).setAsFloat(nota.fieldByName(QStringLiteral("EH_FRETE")).asFloat());
  Q_Outra_Tributacao.open();
  for (const char* c : {"BASE_CALCULO", "IMPOSTO_CREDITADO", "ALIQUOTA"}) {
    Field& f = Q_Outra_Tributacao.fieldByName(QLatin1String(c));
    f.setDisplayFormat(QLatin1String(c) == QLatin1String("ALIQUOTA") ? QStringLiteral("##,###,##0.0000")
                                                                      : QStringLiteral("##,###,##0.00"));
    f.setEditMask(QString());
  }
}

void TF_Nota_Entrada_Detalhe_Novo::abreDistribuicaoCusto(double chave) {
  for (zorda::data::Query* q : {&Q_DistribuicaoCusto, &Q_Total_Custo}) {
    q->close();
    q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(chave);
    q->open();
  }
  Q_DistribuicaoCusto.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
  abreRodapeCusto();
}

bool TF_Nota_Entrada_Detalhe_Novo::distribuicaoCustoVisivel(bool inserindo) const {
  const QVariant inicio = RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
  if (inicio.isNull() || !inicio.isValid())
    return false;
  if (inserindo)
    return true;
  const Field& entrada = MainTable->fieldByName(QStringLiteral("DATA_ENTRADA"));
  return !entrada.isNull() && inicio.toDateTime() <= entrada.asDateTime();
}

// ---- screen states

void TF_Nota_Entrada_Detalhe_Novo::mostraAcaoFechamento(bool fecha) {
  b_conferir_nota->setCaption(fecha ? kFechar : kReabrir);
  FecharNota1->Caption = fecha ? QStringLiteral("Fechar Nota") : QStringLiteral("Reabrir Nota");
}

void TF_Nota_Entrada_Detalhe_Novo::mostraAcaoFechamentoDaSituacao() {
  const QString sit = situacao();
  mostraAcaoFechamento(!situacaoTravada(sit) || sit == QLatin1String("O"));
}

void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool status) {
  const QString sit = situacao();
  mostraAcaoFechamento(status || sit == QLatin1String("O"));
  for (QWidget* w : std::initializer_list<QWidget*>{pnlCabecalho, TS_Itens, TS_Impostos, TS_RateioFrete, TS_Financeiro,
                                                    pnlPesosMemos, pnlTotais})
    HabilitaControles(w, status);
  for (QWidget* w : std::initializer_list<QWidget*>{TS_Conferencia, TS_HistoricoBem, TS_Invoices, TS_Anexos})
    HabilitaControles(w, status);
  // A locked invoice's items can still be searched and opened (the item editor shows them read only).
  for (QWidget* w : std::initializer_list<QWidget*>{grdItens, cbPesquisaItem, edtPesquisaItem, b_ModificaItem})
    w->setEnabled(true);
  if (sit != QLatin1String("F")) {
    const QVariant manual = RetornaValor(QStringLiteral("ZORDA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("PERMITIR_DIGITACAO_MANUAL"),
                                         QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(),
                                         MainTable->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).asString());
    HabilitaControles(TS_DocumentosRelacionados, manual.toString() == QLatin1String("1"));
  }
  pnlEsquerdo->setEnabled(status);
  b_baixar->setEnabled(sit == QLatin1String("V"));
  b_reabrir->setEnabled(false);
  BaixarDivergencias1->Enabled = sit == QLatin1String("V");
  ReabrirDivergencias1->Enabled = false;
  b_Protocolo->setEnabled(sit == QLatin1String("F"));
  Protocolo1->Enabled = sit == QLatin1String("F");
  grpContratoDespesas->setEnabled(sit == QLatin1String("A") || sit == QLatin1String("D"));
  if (MainTable->fieldByName(QStringLiteral("IMPORTADA")).asFloat() == 1 && MainTable->state() != DataSetState::Insert) {
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdtPropriedadeRural, DBEdtChaveAcesso, TS_Transporte, TS_Contabil,
                                                      DBEdtPesoBruto, DBEdtPesoLiquido, TS_Energia, DBEdtRecepcao,
                                                      grpComissaoVenda})
      HabilitaControles(w, false);
    if (!situacaoTravada(sit) || sit == QLatin1String("R")) {
      if (sit != QLatin1String("C") && sit != QLatin1String("F") && sit != QLatin1String("O") && sit != QLatin1String("R")) {
        DBEdtIPI->setEnabled(true);
        DBEdtIPI->setReadOnly(false);
      }
    }
    grpOrdemCompraAnimais->setEnabled(true);
  }
  // An invoice awaiting analysis can always be taken back from it.
  if (sit == QLatin1String("O"))
    b_EnviarAnalise->setEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Novo::liberaTelaAnalise(bool libera) {
  pnlEsquerdo->setEnabled(libera);
  B_Grava->setEnabled(libera);
  b_conferir_nota->setEnabled(libera && situacao() != QLatin1String("C") && situacao() != QLatin1String("R"));
  b_Protocolo->setEnabled(libera && situacao() == QLatin1String("F"));
  for (int i = 0; i < PageControl1->PageCount(); ++i) {
    QWidget* t = PageControl1->QTabWidget::widget(i);
    if (t != TS_Conferencia && t != TS_Itens)
      PageControl1->setTabEnabled(i, libera);
  }
  for (int i = 0; i < PageControl2->PageCount(); ++i)
    if (PageControl2->QTabWidget::widget(i) != TS_DivergenciasCompra)
      PageControl2->setTabEnabled(i, libera);
  for (TGroupBox* gb : findChildren<TGroupBox*>())
    gb->setEnabled(libera);
  b_EnviarAnalise->setEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos() {
  const double chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  for (zorda::data::Query* q : {&Q_Item_Entrada, &Q_Titulo_Pagar})
    if (!q->isActive()) {
      q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(chave);
      q->open();
    }
  const bool travar = !Q_Item_Entrada.isEmpty() || !Q_Titulo_Pagar.isEmpty();
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdtNumero, DBEdtDocumento, DBEdtNumeroComplemento, DBEdtCodigoParceiro,
                                                    DBEdtCNPJParceiro, DBEdtMoeda, DBEdtEspecie, DBEdtSerie})
    w->setEnabled(!travar);
  DBDataEntrada->setEnabled(!travar);
  DBDataEmissao->setEnabled(!travar);
  DBDataEntrada->setReadOnly(travar);
  DBDataEmissao->setReadOnly(travar);
  if (!travar)
    DBEdtNumero->setEnabled(DBEdtCategoria->isEnabled());
}

void TF_Nota_Entrada_Detalhe_Novo::exibePageControlInferior() {
  pnlInferior->setVisible(TS_Transporte->TabVisible() || TS_Contabil->TabVisible() || TS_Energia->TabVisible());
}

double TF_Nota_Entrada_Detalhe_Novo::arredondaValor(int decimais, double valor) const {
  return zorda::data::Currency::fromComputed(valor, zorda::data::Currency::Rounding::HalfEven, decimais == 4 ? 4 : 2).toDouble();
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao) {
  const bool cliente = Devolucao == 1;
  lblParceiro->setText(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
  DBEdtCodigoParceiro->setDataField(cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
  DBEdtCNPJParceiro->setDataField(cliente ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
  DBTextNomeParceiro->setDataField(cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
}

// ---- Novo, Grava, closing

void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick(TComponent* Sender) {
  const QString sit = situacao();
  if (sit != QLatin1String("F") && sit != QLatin1String("C") && sit != QLatin1String("R")) {
    DBEdtCodigoParceiro->setEnabled(true);
    DBEdtCNPJParceiro->setEnabled(true);
    DBEdtCNPJParceiro->setFocus();
    if (MainTable->fieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).isNull() && b_conferir_nota->isEnabled())
      b_conferir_notaClick(b_conferir_nota);
    if (situacao() == QLatin1String("D")) {
      if (MainTable->state() == DataSetState::Browse)
        MainTable->edit();
      Abort();
    }
  }
  ativaDesativaTela(true);
  TF_DetailGrid2::B_NovoClick(Sender);
  DBEdtCodigoEmpresa->setStyleSheet(kBranco);
}

void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick(TComponent* Sender) {
  Verifica_Divergencia();
  const QString sit = situacao();
  if (sit != QLatin1String("F") && sit != QLatin1String("C") && sit != QLatin1String("R")) {
    if (grpOrdemCompra->isVisible() && pnlSolicitante->isVisible() && Q_Ordem_Compra_Entregue.isEmpty() &&
        MainTable->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).isNull()) {
      PageControl1->setCurrentIndex(0);
      DBEdtSolicitante->setFocus();
      recusa(QStringLiteral("Informe o solicitante da ordem de compra!"));
    }
    if (DBEdtCodigoParceiro->isEnabled() && isVisible())
      DBEdtCodigoParceiro->setFocus();
    if (MainTable->fieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).isNull() && b_conferir_nota->isEnabled())
      b_conferir_notaClick(b_conferir_nota);
    if (auxT == 1 && MainTable->fieldByName(QStringLiteral("NOTA_ENTRADA")).asFloat() != numero_antigo) {
      Usuario = abre(sql::kUsuario, {})->field(0).asString();
      QString log = QStringLiteral("(Alteração) Numero Antigo da Nota: ") + QString::number(numero_antigo, 'f', 0) +
                    QStringLiteral(" - ") + QStringLiteral("Numero Novo da Nota: ") +
                    MainTable->fieldByName(QStringLiteral("NOTA_ENTRADA")).asString() + QStringLiteral(" - Usuário: ") + Usuario +
                    QStringLiteral(" - Data: ") + RetornaDataServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
      RegistraLogAuditoria(log, QStringLiteral("update"), QStringLiteral("F_Nota_Entrada_Detalhe"));
      // One entry per change: the next save compares with the number just written.
      numero_antigo = MainTable->fieldByName(QStringLiteral("NOTA_ENTRADA")).asFloat();
    }
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::FormClose(TComponent* Sender, TCloseAction& Action) {
  // Compared in cents, as the footer does.
  if (TS_Invoices->TabVisible() &&
      zorda::data::Currency::fromComputed(valor_total_invoice.toDouble(), zorda::data::Currency::Rounding::HalfUp, 2) !=
          zorda::data::Currency::fromNumber(MainTable->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), zorda::data::Currency::Rounding::HalfUp, 2) &&
      MessageDlg(QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes) {
    Action = TCloseAction::caNone;
    return;
  }
  TF_Nota_Entrada_Novo* l = lista();
  if (!(l && l->v_AprovacaoTituloPagar) && situacao() == QLatin1String("D") &&
      MessageDlg(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes) {
    if (MainTable->state() == DataSetState::Browse)
      MainTable->edit();
    Action = TCloseAction::caNone;
    return;
  }
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == TCloseAction::caNone)
    return;
  Q_Item_Entrada.close();
  Q_DivergenciaRecepcaoFisica.close();
  Q_DivergenciaRecepcaoFisicaDet.close();
  if (l && MainTable == &l->Q_Nota_Entrada) {
    if (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert)
      MainTable->cancel();
    if (MainTable->updatesPending())
      MainTable->cancelUpdates();
    MainTable->close();
    MainTable->open();
  }
}

// ---- close and reopen

void TF_Nota_Entrada_Detalhe_Novo::salvaEmEdicao() {
  Grava();
  Altera();
}

void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick(TComponent*) {
  DataSet& nota = *MainTable;
  const auto campo = [&nota](const char* n) -> Field& { return nota.fieldByName(QLatin1String(n)); };
  const bool importacao = importando();
  const bool fechar = b_conferir_nota->Caption() == kFechar;
  // In import mode every refusal reaches the importer as an exception.
  const auto falha = [importacao](const QString& mensagem, TMsgDlgType tipo = TMsgDlgType::mtError) {
    if (importacao)
      throw Error(mensagem);
    recusa(mensagem, tipo);
  };
  // 1.
  Tipo_Operacao = QStringLiteral("N");
  EnviaWebHooks = QStringLiteral("N");
  const double id = chaveNota();
  const QString especie = campo("ESPECIE").asString().toUpper();
  const QString chave = campo("CHAVE_ACESSO_NFE").asString().trimmed();
  // 2. The key's situation at the tax authority; the manifest keeps its own commit.
  if (fechar && RetornaConfig(QStringLiteral("VALIDA_SITUACAO_NE_FECHAMENTO")).toInt() == 1 && especie == QLatin1String("NFE") &&
      !chave.isEmpty()) {
    const QString resposta =
        abre(sql::kSituacaoChave, {{"EMPRESA", campo("CODIGO_EMPRESA").value()}, {"TIPO", especie}, {"CHAVE", chave}})
            ->field(0)
            .asString();
    if (!resposta.contains(QLatin1String("AUTORIZADA"))) {
      const qsizetype barra = resposta.lastIndexOf(u'|');
      const QString situacaoSefaz = barra < 0 ? QString() : resposta.mid(barra + 1);
      const QString mensagem = QStringLiteral("Nota de Entrada ") + campo("NOTA_ENTRADA").asString() +
                               QStringLiteral(", Chave de Acesso ") + chave +
                               QStringLiteral(" não pode ser fechada, pois encontra-se com a situação na sefaz de: ") +
                               situacaoSefaz + QStringLiteral("!");
      falha(mensagem);
    }
    if (abre(sql::kManifestoConfirmado, {{"CHAVE", chave}})->field(0).asFloat() == 0)
      executa(importacao ? sql::kManifestoImportacao : sql::kManifesto,
              {{"TIPO", especie}, {"CHAVE", chave}, {"EMPRESA", campo("CODIGO_EMPRESA").value()}});
  }
  // 3. Weight loss of a customer return, while the return-report group is shown: a difference the
  // reception conference cannot explain stops the close (an import records it instead).
  if (fechar && grpBoletimOcorrencia->isVisibleTo(this)) {
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    Q_Parametros.open();
    const double limite = Q_Parametros.isEmpty() ? 0 : Q_Parametros.fieldByName(QStringLiteral("LIMITE_QUEBRA_PESO")).asFloat();
    if (limite > 0 && abre(sql::kBoletimQuebraPeso, {{"SEQUENCIAL_NOTA_ENTRADA", id}})->field(0).asFloat() > 0 &&
        abre(sql::kDiferencaRecepcao, {{"SEQUENCIAL_NOTA", id}})->field(0).asFloat() > 0) {
      if (!importacao)
        recusa(QStringLiteral("Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!"));
      encontrouDivergencia = true;
    }
  }
  // 4.
  if (!campo("IMPORTACAO_NORVALIS_API").isNull())
    falha(QStringLiteral("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o"
                         " cadastro de Manutenção Nota Entrada! "));
  // 5. A customer return with its reports needs its financial rule chosen.
  if (importacao) {
    if (regraFinanceiraPendente())
      falha(QStringLiteral("Atenção! Para continuar escolha a Regra Financeira na aba Dados!"), TMsgDlgType::mtWarning);
  } else {
    ValidaRegraFinanceira();
  }
  // 6.
  if (!importacao && campo("DATA_EMISSAO").isNull())
    falha(QStringLiteral("Data de Emissão deve ser preenchida! "));
  // 7.
  if (nota.state() == DataSetState::Edit || nota.state() == DataSetState::Insert)
    salvaEmEdicao();
  // 8.
  if (campo("IMPORTADA").asFloat() == 1)
    b_gera_tributacaoClick(this);
  // 9.
  if (campo("ORIGEM").asString() == QLatin1String("A"))
    falha(QStringLiteral("Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor"
                         " Verifique."),
          TMsgDlgType::mtWarning);
  // 10.
  {
    auto nfe = abre(sql::kNFeDevolucao, {{"SEQUENCIAL_NOTA_ENTRADA", id}});
    if (!nfe->isEmpty()) {
      const bool cancelada = nfe->field(0).asString() == QLatin1String("C");
      if (!cancelada && campo("SITUACAO").asString() == QLatin1String("F"))
        falha(QStringLiteral("Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. \r"
                             "Por favor, verifique!"));
      if (cancelada) {
        if (nota.state() == DataSetState::Browse)
          nota.edit();
        campo("IMPORTADA").setAsFloat(0);
      }
    }
  }
  // From here on, what is written belongs to the final save's transaction: a refusal or a failed
  // save undoes it together with the situation.
  zorda::data::Connection* db = MainTable->connection();
  if (!db->inTransaction())
    db->startTransaction();
  // 12.
  const QVariant antes[] = {campo("SITUACAO").value(), campo("DESCRICAO_SITUACAO").value(), campo("USUARIO_BAIXA_DIVERGENCIA").value(),
                            campo("DATA_BAIXA_DIVERGENCIA").value(), campo("JUSTIFICATIVA_BAIXA_DIVERGEN").value()};
  const char* const camposAntes[] = {"SITUACAO", "DESCRICAO_SITUACAO", "USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA",
                                     "JUSTIFICATIVA_BAIXA_DIVERGEN"};
  try {
    // 11. Return stock batches of the invoice's return reports.
    LimpaClausulaIn(80);
    {
      auto lotes = abre(sql::kLotesDevolucao, {{"SEQUENCIAL_NOTA_ENTRADA", id}});
      for (lotes->first(); !lotes->eof(); lotes->next())
        InsereClausulaIn(80, lotes->field(0).asFloat());
      if (!lotes->isEmpty())
        executa(sql::kFimLotes, {});
    }
    if (fechar) {
      // 13.
      if (VerificaInventarioFinalizado(QStringLiteral("Fechar")))
        Abort();
      Verifica_Divergencia();
      Tipo_Operacao = QStringLiteral("I");
    } else {
      // 14.
      if (VerificaInventarioFinalizado(QStringLiteral("Reabrir")))
        Abort();
      if (VerificaApuracaoFechada(campo("SEQUENCIAL_NOTA_ENTRADA").asFloat()))
        Abort();
      executa(sql::kApagaObsTitulos, {{"SEQUENCIAL_NOTA", id}});
      LimpaClausulaIn(80);
      {
        auto lotes = abre(sql::kLotesDevolucao, {{"SEQUENCIAL_NOTA_ENTRADA", id}});
        for (lotes->first(); !lotes->eof(); lotes->next())
          InsereClausulaIn(80, lotes->field(0).asFloat());
        executa(sql::kReabreLotes, {});
      }
      executa(sql::kReabreRecepcao, {{"NOTA_ENTRADA", campo("NOTA_ENTRADA").value()}, {"SERIE", campo("SERIE").value()}});
      const QString origem = campo("ORIGEM").asString();
      if (RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1 &&
          (origem == QLatin1String("M") || origem == QLatin1String("D") || origem == QLatin1String("R"))) {
        LimpaClausulaIn(10);
        bool especieAprova = false, aprovado = false;
        auto titulos = abre(sql::kTitulosAprovacao, {{"SEQUENCIAL_NOTA_ENTRADA", id}});
        for (titulos->first(); !titulos->eof(); titulos->next()) {
          InsereClausulaIn(10, titulos->field(0).asFloat());
          especieAprova = especieAprova || titulos->field(1).asFloat() == 1;
          const QString s = titulos->field(2).asString();
          aprovado = aprovado || s == QLatin1String("V") || s == QLatin1String("A");
        }
        auto fin = abre(sql::kParametrosFinanceiro, {{"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value()}});
        const double aprovaFechamento = fin->isEmpty() ? 0 : fin->field(0).asFloat();
        const double criador = fin->isEmpty() ? 0 : fin->field(1).asFloat();
        const QString jaAprovados = QStringLiteral("Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor"
                                                   " efetue o cancelamento da aprovação para depois reabrir a nota!");
        if (aprovaFechamento == 0) {
          if (criador == 0 && !especieAprova && aprovado)
            falha(jaAprovados);
          if (criador == 1 && especieAprova && aprovado && abre(sql::kAlcadaUsuario, {})->field(0).asFloat() == 0)
            falha(jaAprovados);
        }
      }
      if (nota.state() == DataSetState::Browse)
        nota.edit();
      campo("SITUACAO").setAsString(QStringLiteral("A"));
      campo("DESCRICAO_SITUACAO").setAsString(QStringLiteral("Aberta"));
      campo("USUARIO_BAIXA_DIVERGENCIA").clear();
      campo("DATA_BAIXA_DIVERGENCIA").clear();
      campo("JUSTIFICATIVA_BAIXA_DIVERGEN").clear();
      campo("VALOR_RESSARCIMENTO").setAsFloat(0);
      Tipo_Operacao = QStringLiteral("D");
      EnviaWebHooks = QStringLiteral("S");
    }
  } catch (...) {
    if (db->inTransaction())
      db->rollback();
    throw;
  }
  // 15. The save commits the steps above with the new situation; a failure keeps the old one.
  try {
    salvaEmEdicao();
  } catch (...) {
    const std::exception_ptr primeira = std::current_exception();
    if (nota.state() == DataSetState::Browse)
      nota.edit();
    for (int i = 0; i < 5; ++i)
      campo(camposAntes[i]).setValue(antes[i]);
    EnviaWebHooks = QStringLiteral("N");
    salvaEmEdicao();
    std::rethrow_exception(primeira);
  }
  // 16.
  atualizaRecepcaoFisica();
  // 17 to 21.
  const QString sit = situacao();
  ativaDesativaTela(!situacaoTravada(sit));
  if (sit == QLatin1String("O")) {
    b_conferir_nota->setCaption(kFechar);
    FecharNota1->Caption = QStringLiteral("Fechar Nota");
  }
  // 18. The partner's rural property of an invoice still open.
  if (!situacaoTravada(sit))
    verificaPropriedadeParceiro();
  // 19.
  if (PageControl1->ActivePage() == TS_Financeiro) {
    Q_Titulo_Pagar.close();
    Q_Titulo_Pagar.open();
    if (compensacaoVisivel())
      reabre(Q_Titulo_Compensacao, "SEQUENCIAL_NOTA_ENTRADA", MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
    controlaBotoesTitulosPagar();
  }
  b_baixar->setEnabled(sit == QLatin1String("D") || sit == QLatin1String("V"));
  // 21.
  AtualizaPainelConsultaChave();
  AplicaPadroesTransporte();
}

bool TF_Nota_Entrada_Detalhe_Novo::VerificaInventarioFinalizado(const QString& acao) {
  auto q = abre(sql::kInventario, {{"SEQUENCIAL_NOTA_ENTRADA", MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()},
                                       {"ACAO", acao}});
  if (q->field(0).isNull())
    return false;
  MessageDlg(QStringLiteral("Atenção! Não é possível ") + acao + QStringLiteral(" a Nota pois existe o Inventário ") +
                 q->field(0).asString() + QStringLiteral(" finalizado com data posterior a data de Entrada da Nota."),
             TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  return true;
}

bool TF_Nota_Entrada_Detalhe_Novo::VerificaApuracaoFechada(double nota) {
  const bool icms = abre(sql::kApuracaoIcms, {{"SEQUENCIAL_NOTA_ENTRADA", nota}})->field(0).asFloat() > 0;
  const bool pis = abre(sql::kApuracaoPisCofins, {{"SEQUENCIAL_NOTA_ENTRADA", nota}})->field(0).asFloat() > 0;
  QString mensagem;
  if (icms && pis)
    mensagem = QStringLiteral("Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão"
                              " fechadas. Por favor, reabra as apurações para prosseguir com a reabertura da Nota!");
  else if (icms)
    mensagem = QStringLiteral("Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor,"
                              " reabra a apuração para prosseguir com a reabertura da Nota!");
  else if (pis)
    mensagem = QStringLiteral("Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por"
                              " favor, reabra a apuração para prosseguir com a reabertura da Nota!");
  else
    return false;
  MessageDlg(mensagem, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  return true;
}

void TF_Nota_Entrada_Detalhe_Novo::b_gera_tributacaoClick(TComponent*) {
  const double chave = chaveNota();
  executa(sql::kApagaTributacao, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
  executa(sql::kGeraTributacao, {{"sequencial_nota", chave}});
  Q_Grid_Tributacao.close();
  Q_Grid_Tributacao.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(chave);
  Q_Grid_Tributacao.paramByName(QStringLiteral("FRETE")).setAsFloat(MainTable->fieldByName(QStringLiteral("EH_FRETE")).asFloat());
  Q_Grid_Tributacao.open();
  atualizaGradeTributacao();
}

// ---- tax lines typed by hand

void TF_Nota_Entrada_Detalhe_Novo::b_adiciona_tributacaoClick(TComponent* Sender) {
  if (!b_adiciona_tributacao->isEnabled() || !F_Nota_Entrada_Detalhe_Tributacao_Novo) return;
  if (cbNaturezaOperacao->Text().trimmed().isEmpty()) {
    MessageDlg(QStringLiteral("Informe a Natureza de Operação!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (cbNaturezaOperacao->isEnabled() && cbNaturezaOperacao->isVisible()) cbNaturezaOperacao->setFocus();
    return;
  }
  if (!editando()) MainTable->edit();
  Grava();
  MainTable->edit();
  TF_Nota_Entrada_Detalhe_Tributacao_Novo* e = F_Nota_Entrada_Detalhe_Tributacao_Novo;
  e->rtipoimposto->setEnabled(true);
  e->PnlTributacao->setVisible(true);
  zorda::data::Query* linhas = &Q_Grid_Tributacao;
  e->MainTable = linhas;
  e->NovoRegistro(linhas);
  PageControl1Change(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_tributacaoClick(TComponent* Sender) {
  if (!b_exclui_tributacao->isEnabled() || !F_Nota_Entrada_Detalhe_Tributacao_Novo) return;
  if (!Q_Grid_Tributacao.isActive() || Q_Grid_Tributacao.isEmpty()) {
    MessageBox(QStringLiteral("Não existe Tributação gerada para ser removida!"), QStringLiteral(".:: Advertência ::."),
               MB_OK | MB_ICONWARNING);
    Abort();
  }
  zorda::data::Query* linhas = &Q_Grid_Tributacao;
  F_Nota_Entrada_Detalhe_Tributacao_Novo->MainTable = linhas;
  F_Nota_Entrada_Detalhe_Tributacao_Novo->ExcluiRegistro(linhas);
  Q_Grid_Tributacao.close();
  Q_Grid_Tributacao.open();
  PageControl1Change(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::view_TributacaoCellClick(TComponent*) {
  if (!Q_Grid_Tributacao.isActive() || Q_Grid_Tributacao.isEmpty()) return;
  const Field& cfop = Q_Grid_Tributacao.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
  const double combo = cbNaturezaOperacao->Text().trimmed().toDouble();
  if (cfop.isNull() || combo == cfop.asFloat()) return;
  cbNaturezaOperacao->setText(cfop.asString());
  lblDescricaoNatureza->setText(RetornaValor(QStringLiteral("ZORDA_MAT.Natureza_Operacao"), QStringLiteral("NOME"),
                                             QStringLiteral("CODIGO_NATUREZA_OPERACAO"), QString(), cfop.value())
                                    .toString());
}

void TF_Nota_Entrada_Detalhe_Novo::ds_grid_tributacaoDataChange() {
  const Field* origem =
      Q_Grid_Tributacao.isActive() && !Q_Grid_Tributacao.isEmpty() ? Q_Grid_Tributacao.findField(QStringLiteral("ORIGEM")) : nullptr;
  b_exclui_tributacao->setEnabled(!(origem && origem->asString() == QLatin1String("A")));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoAfterInsert(DataSet& d) {
  auto seq = abre("SELECT /*PRG #1754*/ ZORDA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL", {});
  d.fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).setValue(seq->field(0).value());
  d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(chaveNota());
  for (const char* c : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
    d.fieldByName(QLatin1String(c)).setAsFloat(0);
  d.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoBeforePost(DataSet& d) {
  d.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setAsFloat(cbNaturezaOperacao->Text().trimmed().toDouble());
  d.fieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).setAsString(lblDescricaoNatureza->text());
  const int tratamento = int(d.fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asFloat());
  static const char* const nomes[] = {"Tributado", "Isentas", "Outras", "Diferença"};
  if (tratamento >= 1 && tratamento <= 4) d.fieldByName(QStringLiteral("TRIBUTACAO")).setAsString(QString::fromUtf8(nomes[tratamento - 1]));
  Field& observacoes = d.fieldByName(QStringLiteral("OBSERVACOES"));
  if (observacoes.isNull() && d.state() == DataSetState::Insert) {
    const QString o = inbound::Observacao_Imposto(cbNaturezaOperacao->Text().trimmed().toDouble(),
                                                  d.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).asFloat(), tratamento,
                                                  MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    if (!o.isEmpty()) observacoes.setAsString(o);
  }
}

// ---- other and withheld taxes

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterInsert(DataSet& d) {
  auto seq = abre("SELECT /*PRG #1754*/ ZORDA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL", {});
  d.fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).setValue(seq->field(0).value());
  d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(chaveNota());
  const QString cfop = cbNaturezaOperacao->Text().trimmed();
  if (!cfop.isEmpty())
    d.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setAsFloat(cfop.toDouble());
  d.fieldByName(QStringLiteral("DESTACADO")).setAsFloat(1);
  d.fieldByName(QStringLiteral("LIBERADO_IMPOSTO_CREDITADO")).setAsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoBeforePost(DataSet& d) {
  DataSet& nota = *MainTable;
  const auto n = [](const Field& f) { return f.isNull() ? 0.0 : f.asFloat(); };
  OutroImposto linha;
  linha.tipoImposto = n(d.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")));
  linha.codigoPais = Q_Outra_Tributacao.paramByName(QStringLiteral("CODIGO_PAIS")).value();
  linha.frete = n(nota.fieldByName(QStringLiteral("EH_FRETE"))) != 0;
  linha.categoria = n(nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")));
  if (Field* codigo = d.findField(QStringLiteral("CODIGO_RETENCAO")))
    linha.codigoRetencao = codigo->value();
  {
    auto dirf = abre("SELECT /*PRG #1754*/ NVL(INCLUIR_DIRF, 0) FROM ZORDA_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :TIPO",
                         {{"TIPO", linha.tipoImposto}});
    linha.painelRetencaoVisivel = !dirf->isEmpty() && dirf->field(0).asFloat() == 1;
  }
  linha.baseCalculo = n(d.fieldByName(QStringLiteral("BASE_CALCULO")));
  linha.valorTotalNota = n(nota.fieldByName(QStringLiteral("VALOR_TOTAL")));
  const VerificacaoOutroImposto r = VerificaOutroImposto(linha);
  if (r.destacado >= 0)
    d.fieldByName(QStringLiteral("DESTACADO")).setAsFloat(r.destacado);
  if (!r.mensagem.isEmpty()) {
    MessageDlg(r.mensagem, r.tipo, TMsgDlgBtn::mbOK);
    // An invalid type and a base above the invoice's total send the user back to that field.
    if (TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* e = F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo) {
      TDBEdit* campo = r.foco == VerificacaoOutroImposto::Campo::Tipo   ? e->DBEdit4
                       : r.foco == VerificacaoOutroImposto::Campo::Base ? e->DBEdit1
                                                                         : nullptr;
      if (campo && campo->isEnabled() && campo->isVisibleTo(e))
        campo->setFocus();
    }
    Abort();
  }
  d.fieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF")).setValue(r.idRetencao);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterPost(DataSet&) {
  // 1. The entry date stays locked once the cost date of the system is past it.
  {
    const QVariant inicio = RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
    const Field& entrada = MainTable->fieldByName(QStringLiteral("DATA_ENTRADA"));
    DBDataEntrada->setEnabled(!(inicio.isValid() && !inicio.isNull() && !entrada.isNull() && inicio.toDateTime() > entrada.asDateTime()));
  }
  // 2.
  executa(sql::kGeraTributacao, {{"sequencial_nota", chaveNota()}});
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterScroll(DataSet& d) {
  const bool vazio = !d.isActive() || d.isEmpty();
  const Field* origem = vazio ? nullptr : d.findField(QStringLiteral("ORIGEM"));
  const bool automatica = origem && origem->asString() == QLatin1String("A");
  const QString situacao = MainTable ? MainTable->fieldByName(QStringLiteral("SITUACAO")).asString().left(1) : QString();
  b_modifica_tributacao->setEnabled(!automatica);
  b_del_tributacao->setEnabled(!automatica && situacao != QLatin1String("C") && situacao != QLatin1String("F"));
}

void TF_Nota_Entrada_Detalhe_Novo::b_add_tributacaoClick(TComponent*) {
  if (!b_add_tributacao->isEnabled() || !F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo) return;
  if (!editando()) MainTable->edit();
  Grava();
  MainTable->edit();
  zorda::data::Query* linhas = &Q_Outra_Tributacao;
  F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->MainTable = linhas;
  F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->NovoRegistro(linhas);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_tributacaoClick(TComponent*) {
  if (!b_modifica_tributacao->isEnabled() || !F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo) return;
  if (!Q_Outra_Tributacao.isActive() || Q_Outra_Tributacao.isEmpty()) Abort();
  setImportandoXML(false);
  zorda::data::Query* linhas = &Q_Outra_Tributacao;
  F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->MainTable = linhas;
  F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->AlteraRegistro(linhas);
}

void TF_Nota_Entrada_Detalhe_Novo::b_del_tributacaoClick(TComponent*) {
  if (!b_del_tributacao->isEnabled() || !F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo) return;
  if (!Q_Outra_Tributacao.isActive() || Q_Outra_Tributacao.isEmpty()) Abort();
  zorda::data::Query* linhas = &Q_Outra_Tributacao;
  F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->MainTable = linhas;
  F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->ExcluiRegistro(linhas);
}

QVariant TF_Nota_Entrada_Detalhe_Novo::Observacao_Imposto(double CFOP, double Tipo_Imposto, double Tipo_Tributacao, double Codigo_empresa) {
  return inbound::Observacao_Imposto(CFOP, Tipo_Imposto, Tipo_Tributacao, Codigo_empresa);
}

// ---- divergences

void TF_Nota_Entrada_Detalhe_Novo::Verifica_Divergencia() {
  DataSet& nota = *MainTable;
  const double id = chaveNota();
  // 1.
  executa(sql::kValidarNota, {{"SEQUENCIAL_NOTA", id}});
  executa(sql::kConcatenaObs, {{"SEQUENCIAL_NOTA", id}});
  // 2.
  auto contas = abre(sql::kContaDivergencias, {{"SEQUENCIAL_NOTA", id}});
  const double obrigatorias = contas->field(0).asFloat();
  double advertencias = contas->field(1).asFloat();
  // 3. An imported invoice's unit costs recomputed; one whose recompute fails counts as having warnings.
  if (nota.fieldByName(QStringLiteral("IMPORTADA")).asFloat() == 1) {
    try {
      atualizaDadosCustoMedioUnitario();
    } catch (const std::exception&) {
      if (Q_Item_Entrada.state() != DataSetState::Browse)
        Q_Item_Entrada.cancel();
      advertencias = std::max(advertencias, 1.0);
    }
  }
  // 4.
  if (nota.state() == DataSetState::Browse)
    nota.edit();
  Field& situacaoCampo = nota.fieldByName(QStringLiteral("SITUACAO"));
  Field& descricao = nota.fieldByName(QStringLiteral("DESCRICAO_SITUACAO"));
  if (obrigatorias > 0) {
    situacaoCampo.setAsString(QStringLiteral("D"));
    descricao.setAsString(QStringLiteral("DIVERGÊNCIAS"));
  } else if (advertencias > 0) {
    situacaoCampo.setAsString(QStringLiteral("V"));
    descricao.setAsString(QStringLiteral("ADVERTÊNCIAS"));
  } else {
    situacaoCampo.setAsString(QStringLiteral("F"));
    descricao.setAsString(QStringLiteral("FECHADA"));
    EnviaWebHooks = QStringLiteral("S");
  }
  // 5.
  if (V_Ressarcimento_Automatico != QLatin1String("N"))
    CalculaRessarcimento();
  // 6.
  if (obrigatorias > 0 || advertencias > 0) {
    if (importando()) {
      encontrouDivergencia = true;
    } else {
      F_Consulta_Divergencia_Detalhe_Novo->carrega(id);
      F_Consulta_Divergencia_Detalhe_Novo->ShowModal();
    }
  }
  if (Q_Compra.isActive())
    Q_Compra.refresh();
  // 7.
  const QString sit = situacaoCampo.asString();
  b_baixar->setEnabled(sit == QLatin1String("V") && !b_reabrir->isEnabled());
  BaixarDivergencias1->Enabled = sit == QLatin1String("V");
  ReabrirDivergencias1->Enabled = false;
}

void TF_Nota_Entrada_Detalhe_Novo::EnviaWebhookNotaEntrada(bool Delete) {
  if (Delete || !RecursoIntegracaoHabilitado(QStringLiteral("NorvalisWebhooks"), QStringLiteral("Reclassificacao")))
    return;
  if (Tipo_Operacao != QLatin1String("I") && Tipo_Operacao != QLatin1String("D"))
    return;
  if (EnviaWebHooks != QLatin1String("S"))
    return;
  const double id = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  if (abre(sql::kItemComposto, {{"SEQUENCIAL_NOTA_ENTRADA", id}})->field(0).asFloat() == 0)
    return;
  try {
    std::unique_ptr<services::TReclassificacao> r(new services::TReclassificacao());
    const QString resposta =
        r->Post_Reclassificacao(QString::number(id, 'f', 0), Tipo_Operacao, QStringLiteral("NF"), QStringLiteral("N"));
    if (resposta != QLatin1String("OK"))
      throw Error(resposta);
    EnviaWebHooks = QStringLiteral("N");
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Erro ao comunicar com o WebHooks ") + exceptionText(e));
  }
}

// ---- analysis and workflow

void TF_Nota_Entrada_Detalhe_Novo::refrescaRegistro() {
  DataSet& nota = *MainTable;
  nota.disableControls();
  struct Reabilita {
    DataSet& ds;
    ~Reabilita() { ds.enableControls(); }
  } reabilita{nota};
  const QVariant chave = nota.fieldValue(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
  if (nota.state() == DataSetState::Edit || nota.state() == DataSetState::Insert)
    nota.cancel();
  nota.close();
  nota.open();
  nota.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
}

void TF_Nota_Entrada_Detalhe_Novo::b_EnviarAnaliseClick(TComponent*) {
  const double id = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  if (b_EnviarAnalise->Caption() == QStringLiteral("Enviar para Análise")) {
    if (MessageDlg(QStringLiteral("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"),
                   TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      Abort();
    executa(sql::kEnviaAnalise, {{"SEQUENCIAL_NOTA_ENTRADA", id}});
    b_EnviarAnalise->setCaption(QStringLiteral("Desfazer Envio"));
    refrescaRegistro();
    liberaTelaAnalise(false);
    ativaDesativaTela(false);
  } else {
    if (MessageDlg(QStringLiteral("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?"),
                   TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      Abort();
    if (abre(sql::kDivergenciaTratada, {{"SEQUENCIAL_NOTA_ENTRADA", id}})->field(0).asFloat() > 0)
      recusa(QStringLiteral("É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de Desfazer"
                            " o Envio!"));
    executa(sql::kDesfazAnalise, {{"SEQUENCIAL_NOTA_ENTRADA", id}});
    b_EnviarAnalise->setCaption(QStringLiteral("Enviar para Análise"));
    refrescaRegistro();
    liberaTelaAnalise(true);
    ativaDesativaTela(true);
  }
  b_conferir_nota->setCaption(kFechar);
  FecharNota1->Caption = QStringLiteral("Fechar Nota");
}

void TF_Nota_Entrada_Detalhe_Novo::verificaWorkflow() {
  DataSet& nota = *MainTable;
  auto forma = abre(sql::kFormaBaixar, {{"CODIGO_EMPRESA", nota.fieldValue(QStringLiteral("CODIGO_EMPRESA"))}});
  if (forma->isEmpty() || forma->field(0).asFloat() == 0) {
    b_reabrir->setVisible(false);
    b_reabrir->setEnabled(false);
    ReabrirDivergencias1->Enabled = false;
    pnlBaixaManual->setVisible(true);
    pnlWorkflow->setVisible(false);
    return;
  }
  b_reabrir->setVisible(true);
  pnlBaixaManual->setVisible(false);
  pnlWorkflow->setVisible(true);
  qryWorkflow.close();
  qryWorkflow.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota.fieldValue(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")));
  qryWorkflow.open();
  const QString decidido = qryWorkflow.isEmpty() ? QString() : qryWorkflow.fieldByName(QStringLiteral("SITUACAO")).asString();
  lblWorkflowData->setText(qryWorkflow.isEmpty() ? QString() : qryWorkflow.fieldByName(QStringLiteral("DATA")).asString());
  lblWorkflowUsuario->setText(qryWorkflow.isEmpty() ? QString() : qryWorkflow.fieldByName(QStringLiteral("USUARIO")).asString());
  lblWorkflowSituacao->setText(decidido);
  lblWorkflowJustificativa->setText(qryWorkflow.isEmpty() ? QString()
                                                          : qryWorkflow.fieldByName(QStringLiteral("JUSTIFICATIVA")).asString());
  if (b_conferir_nota->Caption() != kFechar) {
    b_reabrir->setEnabled(false);
    return;
  }
  if (!decidido.isEmpty()) {
    if (decidido == QLatin1String("Reprovado") || decidido == QLatin1String("Pendente") || decidido == QLatin1String("Vistado")) {
      FecharNota1->Enabled = false;
      BaixarDivergencias1->Enabled = false;
      ReabrirDivergencias1->Enabled = true;
      for (QWidget* w : findChildren<QWidget*>()) {
        const auto* c = dynamic_cast<TComponent*>(w);
        if (!c)
          continue;
        const QLatin1String classe(c->className());
        if (classe == QLatin1String("TDBEdit") || classe == QLatin1String("TDBMemo") || classe == QLatin1String("TDBRadioGroup") ||
            classe == QLatin1String("TDBDateEdit") || classe == QLatin1String("TEdit") || classe == QLatin1String("TComboBox")) {
          w->setEnabled(false);
          w->setStyleSheet(kMenu);
        } else if (classe == QLatin1String("TSpeedButton") && w != B_Novo && w != B_Grava && w != B_Sair) {
          w->setEnabled(w == b_reabrir);
        }
      }
    }
    return;
  }
  FecharNota1->Enabled = true;
  BaixarDivergencias1->Enabled = true;
  ReabrirDivergencias1->Enabled = false;
  const bool inserindo = nota.state() == DataSetState::Insert;
  const QString sit = situacao();
  b_reabrir->setEnabled(false);
  b_baixar->setEnabled(sit == QLatin1String("D") || (sit == QLatin1String("V") && !inserindo));
}

void TF_Nota_Entrada_Detalhe_Novo::b_reabrirClick(TComponent*) {
  executa(sql::kValidarNota, {{"SEQUENCIAL_NOTA", chaveNota()}});
  verificaWorkflow();
}


}  // namespace zorda::purchasing::inbound
