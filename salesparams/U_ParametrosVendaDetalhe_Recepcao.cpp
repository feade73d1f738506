// "Recepção de Produtos" tab: label layouts, automatic palletisation, the data asked and required at
// reception, the default warehouse, the returns' warehouse and pallet, the automatic blocking of
// returned labels and the users allowed to receive products past a third of their shelf life.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSetState;
using zorda::data::DataSource;

namespace {
// Written into the observation memo when the automatic block is switched on and the memo is blank.
// It has 64 characters, so it fits the 400-character cap that montaAbaRecepcao puts on that memo.
const QString kObservacaoPadrao = QStringLiteral("Bloqueado automaticamente na Devolução para análise da Qualidade");
}  // namespace

// Builds the whole tab in one pass: pages and controls first, then the permissions query, then
// click handlers, then code fields. The order matters because the later parts read widget pointers
// that the earlier parts fill in. TabSheet15 must already exist, and this must run before the
// Habilita... methods, which use these widgets with no null test. ds may be null in the part built
// here directly: the controls are then created but left unbound.
void TF_ParametrosVendaDetalhe::montaAbaRecepcao(DataSource* ds) {
  auto* layout = new QVBoxLayout(TabSheet15);
  // The first argument is the form and the second the visual parent, a pattern repeated for the
  // controls below. The three sub-pages hang from this page control and not from TabSheet15
  // itself.
  PageControl7 = new TPageControl(this, TabSheet15, QStringLiteral("PageControl7"));
  layout->addWidget(PageControl7);
  tabRecProdutoGeral = new TTabSheet(this, PageControl7, QStringLiteral("tabRecProdutoGeral"), QStringLiteral("Geral"));
  tabRecProdutoDevEntradaFisica =
      new TTabSheet(this, PageControl7, QStringLiteral("tabRecProdutoDevEntradaFisica"), QStringLiteral("Devolução Entrada Física"));
  tabPermissoesRecepcao = new TTabSheet(this, PageControl7, QStringLiteral("tabPermissoesRecepcao"), QStringLiteral("Permissões"));
  // The three pages need a layout before anything is put on them: the code below calls
  // geral->layout(), dev->layout() and perm->layout() and uses the result without a null test.
  for (TTabSheet* t : {tabRecProdutoGeral, tabRecProdutoDevEntradaFisica, tabPermissoesRecepcao})
    new QVBoxLayout(t);

  // ---- Geral
  QWidget* geral = tabRecProdutoGeral;
  // The last two arguments are members that come back holding the edit and its button. They are
  // picked up again near the end of the method, where the code check is attached to them.
  codigoComNome(geral, "Layout Testeira", "dbLayoutTesteira", "ID_LAYOUT_TESTEIRA_RECEPCAO", "bPsqdbLayoutTesteira",
                "DESCRICAO_LAYOUT_TST_RECEPCAO", ds, dbLayoutTesteira, bPsqdbLayoutTesteira);
  codigoComNome(geral, "Layout Tendal", "dbLayoutTendal", "ID_LAYOUT_TENDAL_RECEPCAO", "bPsqLayoutTendal", "DESCRICAO_LAYOUT_TND_RECEPCAO", ds,
                dbLayoutTendal, bPsqLayoutTendal);
  codigoComNome(geral, "Layout Etiqueta Lote", "edtEtiquetaLote", "ID_LAYOUT_ETIQUETA_LOTE_RECEP", "btnEtiquetaLote",
                "DESC_LAYOUT_ETQ_LOTE_RECEP", ds, edtEtiquetaLote, btnEtiquetaLote);
  // The returned box is kept in a member because its click handler reads its checked state and
  // then enables or disables the pallet row below.
  DbCbPalletizaAutomatico = caixa(geral, QStringLiteral("DbCbPalletizaAutomatico"), QStringLiteral("PALLETIZA_AUTOMATICO_RECEPCAO"),
                                  QStringLiteral("Palletizar automaticamente produtos de Linhas que obrigam Palletização"), ds);
  gbPalletizaAutomatico = new TGroupBox(this, geral, QStringLiteral("gbPalletizaAutomatico"), QString());
  new QVBoxLayout(gbPalletizaAutomatico);
  geral->layout()->addWidget(gbPalletizaAutomatico);
  {
    // fila gives the layout of a new row, and parentWidget() gives the widget that carries it.
    // Label, edit and button take that row widget as parent, since a layout can only manage
    // children of its own widget.
    QHBoxLayout* l = fila(gbPalletizaAutomatico);
    QWidget* w = l->parentWidget();
    // The label is kept as a member, unlike most labels here, because HabilitaPalletRecepcao greys
    // it together with the edit and the button.
    lblPallet = new TLabel(this, w, QStringLiteral("lblPallet"), QStringLiteral("Pallet"));
    l->addWidget(lblPallet);
    dbPalletRecepcaoPrd = edita(w, QStringLiteral("dbPalletRecepcaoPrd"), QStringLiteral("ID_PALLET_RECEPCAO_PRODUTO"), ds);
    btnPsqPallet = botao(w, QStringLiteral("btnPsqPallet"));
    // The stretch takes the spare width, so the label, edit and button stay packed at the left of
    // the row.
    l->addStretch(1);
  }
  DBCheckBox25 = caixa(geral, QStringLiteral("DBCheckBox25"), QStringLiteral("TARA_RECEPCAO"), QStringLiteral("Utiliza Tara na Recepção"), ds);
  // This column holds the letters P (ticked) and B (unticked), so the pair is set explicitly here.
  // Code that reads TARA_RECEPCAO has to compare with these letters and not with 1 and 0.
  DBCheckBox25->ValueChecked = QStringLiteral("P");
  DBCheckBox25->ValueUnchecked = QStringLiteral("B");
  // Table row for the plain check boxes: component name, database column and caption. A box that
  // needs a click handler or other values is built outside the loop, because the loop keeps no
  // pointer to what it creates.
  struct Caixa {
    const char* nome;
    const char* coluna;
    const char* titulo;
  };
  // Names and columns are plain ASCII and go through QLatin1String; captions hold accents and need
  // fromUtf8. Read as Latin-1, the two UTF-8 bytes of "ç" (C3 A7) would show as "Ã§". To add a
  // simple option, add one entry here with its column.
  for (const Caixa& c : {Caixa{"DBCheckBox29", "OBRIGATORIO_ORDEM_COMPRA", "Obrigatório informar Ordem de Compra nas Entradas"},
                         Caixa{"DBCheckBox30", "OBRIGATORIO_DOCUMENTO", "Obrigatório existir Documento Fiscal Cadastrado"},
                         Caixa{"DBCheckBox31", "SCANNER_RECEPCAO", "Utiliza Scanner Serial"},
                         Caixa{"DBCheckBox32", "SOLICITA_PLACA_RECEPCAO", "Solicita Placa do Caminhão"},
                         Caixa{"DBCheckBox46", "ARREDONDA_PESO_GANCHEIRA", "Arredonda Peso das Gancheiras"},
                         Caixa{"chkEtiquetaFornecedores", "UTILIZA_LEITURA_ETQ_FORNECEDOR", "Utiliza Leitura de Etiqueta de Fornecedor"},
                         Caixa{"chkConfirmacaoPesoTransferenciaTendal", "CONFIRMAR_PESO_TRANSFERENCIA",
                               "Utilizar Confirmação de Peso na Transferência de Produtos Tendal"},
                         Caixa{"DBCheckBox3", "SOLICITA_PECUARISTA_RECEPCAO", "Solicita Pecuarista na Recepção de Compra de Produtos"},
                         Caixa{"ckbObrigatorioInformarTransportadora", "OBRIG_INF_TRANSP_RECEPCAO", "Obrigatório Informar Transportadora"},
                         Caixa{"ckbValidaDocConsistEntradaProduto", "VALIDA_DOC_REC_TRANSF_PRODUTO",
                               "Validar Documento de acordo com a Consistência Entrada Produto"}})
    caixa(geral, QLatin1String(c.nome), QLatin1String(c.coluna), QString::fromUtf8(c.titulo), ds);
  ckbUtilizaAlmoxarifadoPadrao = caixa(geral, QStringLiteral("ckbUtilizaAlmoxarifadoPadrao"), QStringLiteral("UTILIZA_ALMOX_PADRAO_RECEPCAO"),
                                       QStringLiteral("Utiliza Almoxarifado Padrão"), ds);
  // Groups the default warehouse row. The label, edit and button in it are members, so
  // HabilitaAlmoxarifadoPadraoRecepcao can switch them with the check box above.
  GroupBox33 = new TGroupBox(this, geral, QStringLiteral("GroupBox33"), QString());
  new QVBoxLayout(GroupBox33);
  geral->layout()->addWidget(GroupBox33);
  {
    QHBoxLayout* l = fila(GroupBox33);
    QWidget* w = l->parentWidget();
    lblAlmoxarifadoPadrao = new TLabel(this, w, QStringLiteral("lblAlmoxarifadoPadrao"), QStringLiteral("Almoxarifado"));
    l->addWidget(lblAlmoxarifadoPadrao);
    edtAlmoxarifadoPadrao = edita(w, QStringLiteral("edtAlmoxarifadoPadrao"), QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO"), ds);
    btnAlmoxarifadoPadrao = botao(w, QStringLiteral("btnAlmoxarifadoPadrao"));
    // Shows DESCRICAO_ALMOX_DEFAULT, the column named as description when this code field is
    // declared below and cleared together with the code when the option is turned off.
    nome(w, QStringLiteral("DESCRICAO_ALMOX_DEFAULT"), ds);
    l->addStretch(1);
  }
  caixa(geral, QStringLiteral("ckbUtilizaTransProdRastreado"), QStringLiteral("UTILIZA_TRANSF_PROD_RASTREADO"),
        QStringLiteral("Utiliza Transferência de Produtos Rastreados"), ds);
  chkUtilizarDataAtualBO = caixa(geral, QStringLiteral("chkUtilizarDataAtualBO"), QStringLiteral("DATA_BOLETIM_OCORRENCIA_ATUAL"),
                                 QStringLiteral("Utlilizar Data Atual no Boletim Ocorrência e não Permiitr Alterar"), ds);
  caixa(geral, QStringLiteral("chkPermitirCriarLiberarRecebimento"), QStringLiteral("PERMIT_LIBERAR_OR_SEM_CHAVE_NF"),
        QStringLiteral("Permitir criar e liberar Ordem de Recebimento sem chave de acesso informada"), ds);
  chkPermitirReceberProdPesoPadrao = caixa(geral, QStringLiteral("chkPermitirReceberProdPesoPadrao"), QStringLiteral("PERMITE_REC_PROD_PESO_PADRAO"),
                                           QStringLiteral("Permitir receber produto com \"Peso Padrão\" por peso livre"), ds);
  grpCamposSolicitados = new TGroupBox(this, geral, QStringLiteral("grpCamposSolicitados"), QStringLiteral("Campos Solicitados"));
  auto* campos = new QGridLayout(grpCamposSolicitados);
  geral->layout()->addWidget(grpCamposSolicitados);
  // The heading sits in row 0, column 1, above the Sim/Não groups. Column 0 of that row stays
  // empty because the check boxes carry their own captions.
  campos->addWidget(new TLabel(this, grpCamposSolicitados, QString(), QStringLiteral("Obrigatório")), 0, 1);
  // One requested field takes two columns: usa says whether reception asks for it, obriga whether
  // an answer is required. The members caixa and radio are the component names of the two
  // controls.
  struct Par {
    const char* titulo;
    const char* caixa;
    const char* usa;
    const char* radio;
    const char* obriga;
  };
  // Starts at 1 because row 0 holds the heading. "Data Abate" lands in row 1, "Data Produção" in
  // row 2, and so on to "Qtde Peças" in row 6.
  int n = 1;
  for (const Par& p : {Par{"Data Abate", "DBCheckBox61", "UTILIZA_DATA_ABATE_RECEPCAO", "rdgDataAbate", "OBRIGA_DATA_ABATE_RECEPCAO"},
                       Par{"Data Produção", "chkDataProducao", "UTILIZA_DATA_PRODUCAO_RECEPCAO", "rdgObrigatorioDataProducao",
                           "OBRIGA_DATA_PRODUCAO_RECEPCAO"},
                       Par{"Data Validade", "DBCheckBoxDataValidadeRecepcao", "UTILIZA_DATA_VALIDADE_RECEPCAO", "cxDBRadioGroupObrigaDataValidade",
                           "OBRIGA_DATA_VALIDADE_RECEPCAO"},
                       Par{"Número Lote", "DBCheckBoxNumeroLoteRecepcao", "UTILIZA_NUMERO_LOTE_RECEPCAO", "cxDBRadioGroupObrigaNumeroLote",
                           "OBRIGA_NUMERO_LOTE_RECEPCAO"},
                       Par{"SIF", "chkSolicitarSIFCompraProdutos", "SOLICITA_SIF_COMPRA_PRODUTOS", "rdgObrigaSIFCompraProdutos",
                           "OBRIGA_SIF_COMPRA_PRODUTOS"},
                       Par{"Qtde Peças", "chkQtdePecas", "UTILIZA_QTDE_PECAS_RECEPCAO", "rdgPecas", "OBRIGA_QTDE_PECAS_RECEPCAO"}}) {
    auto* c = new TDBCheckBox(this, grpCamposSolicitados, QLatin1String(p.caixa), QString::fromUtf8(p.titulo));
    // The values are set before the field and the source are attached, so the box already knows
    // how to read "1" and "0" when data first reaches it.
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    c->setDataField(QLatin1String(p.usa));
    if (ds)
      c->setDataSource(ds);
    campos->addWidget(c, n, 0);
    auto* r = new TDBRadioGroup(this, grpCamposSolicitados, QLatin1String(p.radio), QString());
    // Values and items are matched by position: index 0 is "Sim" and stores "1", index 1 is "Não"
    // and stores "0". Reordering one list without the other would invert what is saved.
    r->Values = {QStringLiteral("1"), QStringLiteral("0")};
    r->setItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    r->setDataField(QLatin1String(p.obriga));
    if (ds)
      r->setDataSource(ds);
    campos->addWidget(r, n, 1);
    ++n;
  }
  fecha(geral);

  // ---- Devolução Entrada Física
  QWidget* dev = tabRecProdutoDevEntradaFisica;
  codigoComNome(dev, "Almoxarifado", "DBEdit49", "ALMOXARIFADO_DEVOLUCAO", "SpeedButton37", "NOME_ALMOXARIFADO_DEVOLUCAO", ds, DBEdit49,
                SpeedButton37);
  // Kept in a member for chbFormaDevolucaoClick, which enables the radio group below only while
  // this box is ticked.
  chbFormaDevolucao = caixa(dev, QStringLiteral("chbFormaDevolucao"), QStringLiteral("FORMA_DEVOLUCAO_PALLET"),
                            QStringLiteral("Utiliza Forma Devolução Pallet"), ds);
  // Captions and stored values run in parallel: "Reutiliza Pallet Expedido" saves 0 and "Montar
  // Novo Pallet" saves 1 in MONTAR_PALLET_DEVOLUCAO.
  rdgFormaDevolucao = grupo(dev, QStringLiteral("rdgFormaDevolucao"), QStringLiteral("MONTAR_PALLET_DEVOLUCAO"), QString(),
                            {QStringLiteral("Reutiliza Pallet Expedido"), QStringLiteral("Montar Novo Pallet")},
                            {QStringLiteral("0"), QStringLiteral("1")}, ds);
  CkB_AtivaBloqueioAutomaticoEtiquetas =
      caixa(dev, QStringLiteral("CkB_AtivaBloqueioAutomaticoEtiquetas"), QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO"),
            QStringLiteral("Ativa Bloqueio Automático de Etiquetas Recepcionadas por Devolução"), ds);
  // The edit shows the sector's code, while the row also keeps its id in ID_SETOR_INDUSTRIA. That
  // id has no control here; the code check below writes and clears it.
  codigoComNome(dev, "Setor Responsável", "Edit_CodigoSetor", "CODIGO_SETOR", "SpB_SetorResponsavel", "DESCRICAO_SETOR", ds, Edit_CodigoSetor,
                SpB_SetorResponsavel);
  codigoComNome(dev, "Motivo Bloqueio", "Edt_CodigoMotivoBloqueio", "CODIGO_MOTIVO_BLOQUEIO", "SpB_MotivoBloqueio", "DESCRICAO_MOTIVO", ds,
                Edt_CodigoMotivoBloqueio, SpB_MotivoBloqueio);
  dev->layout()->addWidget(new TLabel(this, dev, QString(), QStringLiteral("Observação")));
  Memo_ObservacaoBloqueioEtiquetas = new TDBMemo(this, dev, QStringLiteral("Memo_ObservacaoBloqueioEtiquetas"));
  // The memo does not follow ds: its text lives in a separate dataset of the list form. That is
  // why the click handler of the blocking box has to put that dataset into edit mode itself.
  Memo_ObservacaoBloqueioEtiquetas->setDataField(QStringLiteral("OBSERVACAO"));
  if (Lista())
    Memo_ObservacaoBloqueioEtiquetas->setDataSource(&Lista()->DS_ObservacaoBloqueioDevolucao);
  dev->layout()->addWidget(Memo_ObservacaoBloqueioEtiquetas);
  // At most 400 characters.
  QObject::connect(Memo_ObservacaoBloqueioEtiquetas, &QPlainTextEdit::textChanged, Memo_ObservacaoBloqueioEtiquetas, [m = Memo_ObservacaoBloqueioEtiquetas] {
    const QString t = m->toPlainText();
    // Cutting the text changes it, which can bring this handler back once more. With 403
    // characters the first pass cuts to 400; on the second pass 400 is not greater than 400, so it
    // stops there.
    if (t.size() > 400)
      m->setText(t.left(400));
  });
  fecha(dev);

  // ---- Permissões
  QWidget* perm = tabPermissoesRecepcao;
  chkUtilizaControleVida = caixa(perm, QStringLiteral("chkUtilizaControleVida"), QStringLiteral("UTILIZA_CONTROLE_VIDA_RECEP"),
                                 QStringLiteral("Utiliza Controle de Vida do Produto"), ds);
  {
    QHBoxLayout* l = fila(perm);
    QWidget* w = l->parentWidget();
    btnUsuarioPermissaoPedido = botao(w, QStringLiteral("btnUsuarioPermissaoPedido"), QStringLiteral("+"));
    btnUsuarioPermissaoPedido->setHint(QStringLiteral("Inclui Matéria-Prima"));
    btnExcluiUsuarioRecep = botao(w, QStringLiteral("btnExcluiUsuarioRecep"), QStringLiteral("-"));
    btnExcluiUsuarioRecep->setHint(QStringLiteral("Exclui Matéria-Prima"));
    l->addStretch(1);
  }
  cxGridDBTableView3 = new TcxGridDBTableView(this, perm, QStringLiteral("cxGridDBTableView3"));
  // The grid is for viewing. Users enter and leave the list through the "+" and "-" buttons, which
  // also write the change to the database and reload.
  cxGridDBTableView3->ReadOnly = true;
  cxGridDBTableView3->setColumns({readOnlyColumn("USUARIO", "Usuário com permissão para recepcionar produtos com mais de 1/3 vida decorrido", 400)});
  cxGridDBTableView3->setDataSource(&DS_PermissoesControleVida);
  perm->layout()->addWidget(cxGridDBTableView3);

  Q_PermissoesControleVida.name = QStringLiteral("Q_PermissoesControleVida");
  // Without the global library there is no connection to give, so the query is set up with a null
  // one. Nothing is opened here; abrePermissoesControleVida does that once the company is known.
  Q_PermissoesControleVida.setConnection(Global_Library ? &Global_Library->DBXConnection : nullptr);
  // The text goes in before the next line asks for CODIGO_EMPRESA, because the parameter belongs
  // to this SQL.
  Q_PermissoesControleVida.sql().setText(sql::kPermissoesControleVida);
  Q_PermissoesControleVida.paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(zorda::data::FieldType::Float);
  // With cached updates a post stays in memory until applyUpdates sends it to the table named on
  // the next line. Both button handlers therefore call applyUpdates and commitUpdates after their
  // change.
  Q_PermissoesControleVida.setCachedUpdates(true);
  Q_PermissoesControleVida.setUpdateTableName(QStringLiteral("ZORDA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP"));
  // The key is marked after opening because the fields come with the open dataset. The id
  // identifies the row when a cached deletion is applied, so the column must stay in the query.
  Q_PermissoesControleVida.afterOpen = [](zorda::data::DataSet& d) { SetFlagKey(d, {QStringLiteral("ID_PERMIS_CONTROLE_VIDA_RECEP")}); };
  // Runs on append and fills the two columns the user never sees: a new id from the sequence and
  // the company of the current row. The "+" handler therefore has to supply just USUARIO.
  Q_PermissoesControleVida.afterInsert = [this](zorda::data::DataSet& d) {
    d.fieldByName(QStringLiteral("ID_PERMIS_CONTROLE_VIDA_RECEP")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_PERMIS_CONTROLE_VIDA_RECEP")));
    d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  };

  // ---- handlers
  DbCbPalletizaAutomatico->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::DbCbPalletizaAutomaticoClick);
  chkUtilizarDataAtualBO->OnClick = DbCbPalletizaAutomatico->OnClick;
  chkPermitirReceberProdPesoPadrao->OnClick = DbCbPalletizaAutomatico->OnClick;
  ckbUtilizaAlmoxarifadoPadrao->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::ckbUtilizaAlmoxarifadoPadraoClick);
  chbFormaDevolucao->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::chbFormaDevolucaoClick);
  CkB_AtivaBloqueioAutomaticoEtiquetas->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::CkB_AtivaBloqueioAutomaticoEtiquetasClick);
  btnUsuarioPermissaoPedido->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnUsuarioPermissaoPedidoClick);
  btnExcluiUsuarioRecep->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnExcluiUsuarioRecepClick);

  // ---- code fields
  for (auto [edit, b, descricao] : {std::tuple{dbLayoutTesteira, bPsqdbLayoutTesteira, "DESCRICAO_LAYOUT_TST_RECEPCAO"},
                                    std::tuple{dbLayoutTendal, bPsqLayoutTendal, "DESCRICAO_LAYOUT_TND_RECEPCAO"},
                                    std::tuple{edtEtiquetaLote, btnEtiquetaLote, "DESC_LAYOUT_ETQ_LOTE_RECEP"}}) {
    // The three layout fields share this setup and differ in edit, button and description column.
    // They also share one search query, so a layout offered for one is offered for the others.
    TCampoCodigoXE& c = declaraCampo(edit, b, QLatin1String(descricao), sql::kLayoutsRecepcao, 2, 1);
    c.TipoMensagem = TMsgDlgType::mtError;
    c.LimpaCodigoRecusado = false;
    // The lambda outlives this loop, so edit and coluna are captured by value. Capturing edit, a
    // structured binding, needs C++20. It returns the description to show, or leaves through
    // recusa when the code is not accepted.
    c.Descricao = [this, edit, coluna = QLatin1String(descricao)](const QVariant& codigo) -> QVariant {
      const QVariant d = RetornaValor(QStringLiteral("ZORDA_VEN.LAYOUT_EXP"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_LAYOUT_EXP"),
                                      QString(), codigo);
      const QString texto = edit->Text();
      // Common way out for a refused code: message, description cleared, focus back on the edit.
      // The typed code is not touched, so the user can correct it. The lines after each call rely
      // on abortSilently not returning; otherwise a refused layout would go on to be accepted.
      auto recusa = [&](const QString& m) {
        MessageDlg(m, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        linha().fieldByName(coluna).clear();
        // Focus is moved only to an edit that can take it, since the field may be on a hidden page
        // or disabled when the check runs.
        if (edit->isEnabled() && edit->isVisible())
          edit->setFocus();
        zorda::data::abortSilently();
      };
      // Existence is tested before activity. An unknown code thus gets the "inexistente" message,
      // and LayoutExportacaoAtivo is asked only about layouts that were found.
      if (d.isNull() || !d.isValid())
        recusa(QStringLiteral("Layout (") + texto + QStringLiteral(") inexistente! Por favor, verifique!"));
      if (LayoutExportacaoAtivo(codigo.toDouble()) == 0)
        recusa(QStringLiteral("O Layout (") + texto + QStringLiteral(") encontra-se inativo! Por favor, verifique! "));
      return d;
    };
  }
  {
    // An unknown pallet is only warned about: the value stays.
    TCampoCodigoXE& c = declaraCampo(dbPalletRecepcaoPrd, btnPsqPallet, QString(), sql::kPalletsRecepcao, 2, 1);
    c.Descricao = [this](const QVariant& codigo) -> QVariant {
      const QVariant achado =
          RetornaValor(QStringLiteral("ZORDA_PCP.PALLET"), QStringLiteral("ID_PALLET"), QStringLiteral("ID_PALLET"), QString(), codigo);
      if (achado.isNull() || !achado.isValid() || achado.toString().isEmpty())
        MessageBox(QStringLiteral("Pallet informado \"") + dbPalletRecepcaoPrd->Text() + QStringLiteral("\" não encontrado!"),
                   QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
      // No description column was declared for the pallet, so there is no name to hand back. The
      // result is an empty, non-null string whether or not the pallet was found.
      return QVariant(QString());
    };
  }
  {
    // The fixed query is left empty because the list depends on the company; SqlDaLinha below
    // supplies it.
    TCampoCodigoXE& c = declaraCampo(edtAlmoxarifadoPadrao, btnAlmoxarifadoPadrao, QStringLiteral("DESCRICAO_ALMOX_DEFAULT"), QString(), 2, 1);
    // Built when it is called and not while the tab is being built, so the list follows the
    // company of the row being shown. A fixed string would keep the company of the first moment.
    c.SqlDaLinha = [this] { return sql::kAlmoxarifados + QStringLiteral("  where codigo_empresa = ") + empresaTexto(); };
    c.TipoMensagem = TMsgDlgType::mtError;
    c.Mensagem = QStringLiteral("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ");
    // Checks a typed code with the same company condition as the search list above. The two have
    // to change together, or a warehouse picked from the list could be refused on exit.
    c.Descricao = [this](const QVariant& codigo) {
      return RetornaValor(QStringLiteral("zorda_mat.v_almoxarifado"), QStringLiteral("Nome"), QStringLiteral("Codigo_Almoxarifado"),
                          QStringLiteral("CODIGO_EMPRESA = ") + empresaTexto(), codigo);
    };
  }
  {
    TCampoCodigoXE& c = declaraCampo(DBEdit49, SpeedButton37, QStringLiteral("NOME_ALMOXARIFADO_DEVOLUCAO"), sql::kAlmoxarifados, 2, 1);
    c.TipoMensagem = TMsgDlgType::mtError;
    c.Mensagem = QStringLiteral("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ");
    // Here the check is described by table, description column and key column instead of a
    // Descricao function, which is enough for a plain name lookup.
    c.Tabela = QStringLiteral("zorda_mat.v_almoxarifado");
    c.ColunaDescricao = QStringLiteral("Nome");
    c.ColunaChave = QStringLiteral("Codigo_Almoxarifado");
  }
  // The sector and the blocking reason: each stores its id beside the code shown.
  struct Registro {
    TDBEdit* edit;
    TSpeedButton* botao;
    // lookup is the query behind the search button, consulta the one that checks a typed code.
    // They are pointers to the named SQL strings, so copying a Registro does not copy the texts.
    const QString* lookup;
    const QString* consulta;
    const char* descricao;
    // id is the column of the company's row that receives the id; colunaId is the column of the
    // consulta result it is read from. The names happen to match for both entries, but they belong
    // to different datasets.
    const char* id;
    const char* colunaId;
    QString nome;
    // True for the blocking reason, whose record must also have TIPO "B". The sector has no such
    // test.
    bool tipo;
  };
  for (const Registro& r : {Registro{Edit_CodigoSetor, SpB_SetorResponsavel, &sql::kSetoresAtivos, &sql::kSetorPorCodigo, "DESCRICAO_SETOR",
                                     "ID_SETOR_INDUSTRIA", "ID_SETOR_INDUSTRIA", QStringLiteral("Setor Responsável"), false},
                            Registro{Edt_CodigoMotivoBloqueio, SpB_MotivoBloqueio, &sql::kMotivosBloqueio, &sql::kMotivoPorCodigo,
                                     "DESCRICAO_MOTIVO", "ID_MOTIVO_BLOQUEIO", "ID_MOTIVO_BLOQUEIO", QStringLiteral("Motivo Bloqueio"), true}}) {
    TCampoCodigoXE& c = declaraCampo(r.edit, r.botao, QLatin1String(r.descricao), *r.lookup, 2, 3);
    c.LimpaCodigoRecusado = false;
    // r is captured by value on purpose: it refers to an element of the temporary list in the loop
    // header, which is gone once the loop ends, long before the user leaves the field.
    c.Descricao = [this, r](const QVariant& codigo) -> QVariant {
      zorda::data::Query q(&Global_Library->DBXConnection);
      q.sql().setText(*r.consulta);
      // The code is compared as text without surrounding blanks, so " 15 " is looked up as "15".
      q.paramByName(QStringLiteral("CODIGO")).setAsString(codigo.toString().trimmed());
      q.open();
      // Refusing also clears the id. Otherwise the row could keep the id of the previous sector or
      // reason beside a code that was just turned down.
      auto recusa = [&](const QString& m) {
        MessageDlg(m, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        linha().fieldByName(QLatin1String(r.descricao)).clear();
        linha().fieldByName(QLatin1String(r.id)).clear();
        if (r.edit->isEnabled() && r.edit->isVisible())
          r.edit->setFocus();
        zorda::data::abortSilently();
      };
      // Must come before the field reads below, which need a record. As in the layout check,
      // recusa is expected not to return.
      if (q.isEmpty())
        recusa(r.nome + QStringLiteral(" inválido ou não cadastrado."));
      const QString descricao = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
      // ATIVO is tested before TIPO, so a reason that is both inactive and of another type is
      // reported as inactive.
      if (q.fieldByName(QStringLiteral("ATIVO")).asInteger() == 0)
        recusa(r.nome + QLatin1Char(' ') + descricao + QStringLiteral(" inativo no sistema."));
      if (r.tipo && q.fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String("B"))
        recusa(r.nome + QLatin1Char(' ') + descricao + QStringLiteral(" não é do tipo de Bloqueio."));
      // The id is stored only after all the tests have passed, so a refused code never puts its id
      // in the row. The description is returned for the field's own code to place.
      linha().fieldByName(QLatin1String(r.id)).setValue(q.fieldByName(QLatin1String(r.colunaId)).value());
      return descricao;
    };
    // Only while the row is edited; an emptied code clears the description and the id.
    TNotifyEvent sai = r.edit->OnExit;
    r.edit->OnExit = [this, r, sai](TComponent* s) {
      if (!linhaEmEdicao())
        return;
      // Moves the typed text into the field first, so that the steps below and the kept handler
      // work with the current value and not the one from before the edit.
      r.edit->UpdateRecord();
      // An empty code is a valid way to remove the sector or reason. It returns before the kept
      // handler, so no "inválido" message appears for a blank field.
      if (r.edit->Text().trimmed().isEmpty()) {
        linha().fieldByName(QLatin1String(r.descricao)).clear();
        linha().fieldByName(QLatin1String(r.id)).clear();
        return;
      }
      sai(s);
    };
  }
  // F3 reaches the pallet and default warehouse buttons only while they are enabled: their edits are
  // disabled with them.
}

// Decides from valorExpedicao and not from the check box, so the column must be up to date before
// the call. Turning the option off only greys the three controls; the stored pallet is kept,
// unlike the warehouse below.
void TF_ParametrosVendaDetalhe::HabilitaPalletRecepcao() {
  const bool palletiza = valorExpedicao("PALLETIZA_AUTOMATICO_RECEPCAO") == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{lblPallet, dbPalletRecepcaoPrd, btnPsqPallet})
    w->setEnabled(palletiza);
}

// Same pattern as the pallet row, but turning the option off also empties the warehouse code and
// its description.
void TF_ParametrosVendaDetalhe::HabilitaAlmoxarifadoPadraoRecepcao() {
  const bool usa = valorExpedicao("UTILIZA_ALMOX_PADRAO_RECEPCAO") == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{lblAlmoxarifadoPadrao, edtAlmoxarifadoPadrao, btnAlmoxarifadoPadrao})
    w->setEnabled(usa);
  // Clears only while the row is being edited. Just showing a company that has the option off must
  // not try to change its data.
  if (!usa && linhaEmEdicao()) {
    linha().fieldByName(QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO")).clear();
    linha().fieldByName(QStringLiteral("DESCRICAO_ALMOX_DEFAULT")).clear();
  }
}

// Takes the state as an argument instead of reading the column, so a caller can pass the state of
// the box directly. It changes only how the controls respond and look; sector, reason and text
// keep their values.
void TF_ParametrosVendaDetalhe::HabilitaBloqueioDevolucao(bool status) {
  for (QWidget* w : std::initializer_list<QWidget*>{SpB_SetorResponsavel, SpB_MotivoBloqueio})
    w->setEnabled(status);
  corDeEdicao(Edit_CodigoSetor, status);
  corDeEdicao(Edt_CodigoMotivoBloqueio, status);
  // The memo becomes read-only and is not disabled, so a long observation can still be scrolled
  // and copied while the block is off.
  Memo_ObservacaoBloqueioEtiquetas->setReadOnly(!status);
  // palette() gives a read-only reference, so a copy is changed and set back. Grey (F0F0F0) tells
  // the user the memo is locked, white that it can be typed in.
  QPalette p = Memo_ObservacaoBloqueioEtiquetas->palette();
  p.setColor(QPalette::Base, status ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0));
  Memo_ObservacaoBloqueioEtiquetas->setPalette(p);
}

void TF_ParametrosVendaDetalhe::chbFormaDevolucaoClick(TComponent*) { rdgFormaDevolucao->setEnabled(chbFormaDevolucao->isChecked()); }

// Stores the state of the box before calling HabilitaPalletRecepcao, which decides from the stored
// value. It reads DbCbPalletizaAutomatico and not the sender, so the result is the same whichever
// control fires it.
void TF_ParametrosVendaDetalhe::DbCbPalletizaAutomaticoClick(TComponent*) {
  if (linhaEmEdicao())
    linha().fieldByName(QStringLiteral("PALLETIZA_AUTOMATICO_RECEPCAO")).setAsInteger(DbCbPalletizaAutomatico->isChecked() ? 1 : 0);
  HabilitaPalletRecepcao();
}

// The column is written first for the same reason as in the palletisation handler. Unticking
// during an edit then also clears the default warehouse, through the method called last.
void TF_ParametrosVendaDetalhe::ckbUtilizaAlmoxarifadoPadraoClick(TComponent*) {
  if (linhaEmEdicao())
    linha().fieldByName(QStringLiteral("UTILIZA_ALMOX_PADRAO_RECEPCAO")).setAsInteger(ckbUtilizaAlmoxarifadoPadrao->isChecked() ? 1 : 0);
  HabilitaAlmoxarifadoPadraoRecepcao();
}

void TF_ParametrosVendaDetalhe::CkB_AtivaBloqueioAutomaticoEtiquetasClick(TComponent*) {
  const bool ativa = CkB_AtivaBloqueioAutomaticoEtiquetas->isChecked();
  HabilitaBloqueioDevolucao(ativa);
  zorda::data::Query& observacao = Lista()->Q_ObservacaoBloqueioDevolucao;
  // The text is left alone when the dataset is closed or empty, since there is no record to
  // change, and when it is already being edited. The controls were switched before this test, so
  // they follow the box in any case.
  if (!observacao.isActive() || observacao.state() == DataSetState::Edit || observacao.isEmpty())
    return;
  observacao.edit();
  zorda::data::Field& texto = observacao.fieldByName(QStringLiteral("OBSERVACAO"));
  // Only a blank text gets the default: three spaces are replaced, a text such as "Conferir lote"
  // stays. Turning the block off removes nothing.
  if (ativa && texto.asString().trimmed().isEmpty())
    texto.setAsString(kObservacaoPadrao);
}

// Closes first so that the new company value takes effect on opening. It also serves as the
// refresh after an inclusion or exclusion, which brings the grid back in line with the database.
void TF_ParametrosVendaDetalhe::abrePermissoesControleVida() {
  Q_PermissoesControleVida.close();
  Q_PermissoesControleVida.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  Q_PermissoesControleVida.open();
}

void TF_ParametrosVendaDetalhe::btnUsuarioPermissaoPedidoClick(TComponent*) {
  // The list is built for the current company. Closing the search without choosing gives a null or
  // invalid value, and the method then ends without touching the query.
  const QVariant usuario = F_PesquisaGlobalXE->Open(sql::usuariosSemControleVida(empresaTexto()), 1, 1, 1, pgWordSearch);
  if (usuario.isNull() || !usuario.isValid())
    return;
  // append needs an open dataset, and the list may not have been loaded yet for this company.
  if (!Q_PermissoesControleVida.isActive())
    abrePermissoesControleVida();
  // append fires afterInsert, which fills the id and the company; the user is set afterwards. Then
  // post keeps the row in the cache, applyUpdates sends it and commitUpdates closes the cached
  // change. The order cannot be swapped.
  Q_PermissoesControleVida.append();
  Q_PermissoesControleVida.fieldByName(QStringLiteral("USUARIO")).setValue(usuario);
  Q_PermissoesControleVida.post();
  Q_PermissoesControleVida.applyUpdates();
  Q_PermissoesControleVida.commitUpdates();
  abrePermissoesControleVida();
}

void TF_ParametrosVendaDetalhe::btnExcluiUsuarioRecepClick(TComponent*) {
  // Tested before the question, so the user is not asked to confirm a deletion when no record is
  // selected.
  if (!Q_PermissoesControleVida.isActive() || Q_PermissoesControleVida.isEmpty())
    return;
  // Any answer other than Yes, including closing the box, ends the click here without a further
  // message and before anything is deleted.
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    zorda::data::abortSilently();
  // The deletion is also held in the cache and reaches the table through the two calls that
  // follow; the reload then shows the remaining users.
  Q_PermissoesControleVida.deleteRecord();
  Q_PermissoesControleVida.applyUpdates();
  Q_PermissoesControleVida.commitUpdates();
  abrePermissoesControleVida();
}

}  // namespace zorda::salesparams
