// "Faturamento" sub-pages: species and series of the invoices, what a cancellation does, the stock
// issue of imported invoices and the invoices' observations.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSetState;
using zorda::data::DataSource;

// Builds five invoice sub-pages of PageControl4, calls other routines that build further ones, and
// holds the handlers that keep the widgets consistent. The edits and boxes are bound to the
// settings row through ds, while the handlers change that row through linha() and call edit()
// first where it may not be in edit mode. The warehouse groups take another path:
// Q_GeraSaidaEstoque has its own cached updates and writes them after each post, apart from the
// settings row. The handlers use widget members without testing them, so this method has to run
// before any of them can fire.
void TF_ParametrosVendaDetalhe::montaSubAbasFaturamento(DataSource* ds) {
  // Each page gets a vertical layout here, and the code below relies on it: it adds widgets
  // through layout() without a null test. Titles hold accented letters and go through fromUtf8;
  // object names are plain ASCII, so QLatin1String is enough.
  auto aba = [&](const char* nome, const char* titulo) {
    auto* t = new TTabSheet(this, PageControl4, QLatin1String(nome), QString::fromUtf8(titulo));
    new QVBoxLayout(t);
    return t;
  };
  TabSheet18 = aba("TabSheet18", "Espécie / Série Notas Fiscais");
  TabSheet19 = aba("TabSheet19", "Cancelamento Nota");
  TabArquivoExpedicao = aba("TabArquivoExpedicao", "Arquivo Expedição");
  TabSheet23 = aba("TabSheet23", "Importação Nota Saída (Genérica)");
  tabObservacaoNota = aba("tabObservacaoNota", "Observações Nota");
  montaFundeinfra(ds);
  montaNFe(ds);
  montaDanfe(ds);
  montaFreteFaturamento(ds);
  PageControl4->OnChange = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::PageControl4Change);

  // Species and series: plain text columns; the main series is never left blank.
  {
    auto* w = new QWidget(TabSheet18);
    TabSheet18->layout()->addWidget(w);
    auto* g = new QGridLayout(w);
    g->addWidget(new TLabel(this, w, QString(), QStringLiteral("Espécie")), 0, 1);
    g->addWidget(new TLabel(this, w, QString(), QStringLiteral("Série")), 0, 2);
    // One grid row: a label, then column, object name and member for the species, and the same
    // three for the series. The members are held by address because the edits do not exist yet;
    // the loop below creates them and stores the pointers through these addresses.
    struct Linha {
      const char* rotulo;
      const char* especie;
      const char* nomeEspecie;
      TDBEdit** editEspecie;
      const char* serie;
      const char* nomeSerie;
      TDBEdit** editSerie;
    };
    // Adding an entry here is enough to get a new row on the page. The order of the entries is the
    // order on screen.
    const Linha linhas[] = {
        {"Nota Saída", "ESPECIE", "DBEdit38", &DBEdit38, "SERIE", "DBEdit11", &DBEdit11},
        {"Nota Entrada / Matéria-Prima", "ESPECIE_MATERIA_PRIMA", "DBEdit39", &DBEdit39, "SERIE_MATERIA_PRIMA", "DBEdit42", &DBEdit42},
        {"Devolução  Entrada Suprimentos", "ESPECIE_DEVOLUCAO_ENTRADA", "DBEdit40", &DBEdit40, "SERIE_DEVOLUCAO_ENTRADA", "DBEdit43", &DBEdit43},
        {"Devolução Saída", "ESPECIE_DEVOLUCAO_SAIDA", "DBEdit41", &DBEdit41, "SERIE_DEVOLUCAO_SAIDA", "DBEdit44", &DBEdit44},
        {"Devolução Entrada  Matéria-Prima", "ESPECIE_DEV_MATERIA_PRIMA", "DBEdit81", &DBEdit81, "SERIE_DEV_MATERIA_PRIMA", "DBEdit82", &DBEdit82},
        {"Nota  Serviço", "ESPECIE_NFSE", "DBEditEspNfse", &DBEditEspNfse, "SERIE_NFSE", "DBEnfSE", &DBEnfSE},
        {"NF-e Entrada Produtor Rural", "ESPECIE_NFE_ENT_PRODUTOR_RURAL", "edtEntradaEspecie", &edtEntradaEspecie,
         "SERIE_NFE_ENT_PRODUTOR_RURAL", "edtEntradaSerie", &edtEntradaSerie},
        {"NF-e Saída Produtor Rural", "ESPECIE_NFE_SAI_PRODUTOR_RURAL", "edtSaidaEspecie", &edtSaidaEspecie, "SERIE_NFE_SAI_PRODUTOR_RURAL",
         "edtSaidaSerie", &edtSaidaSerie},
    };
    // Row 0 holds the two column headings, so the entries start at 1: "Nota Saída" lands in row 1,
    // with DBEdit38 in column 1 and DBEdit11 in column 2, and the eighth entry in row 8.
    int i = 1;
    for (const Linha& l : linhas) {
      g->addWidget(new TLabel(this, w, QString(), QString::fromUtf8(l.rotulo)), i, 0);
      *l.editEspecie = edita(w, QLatin1String(l.nomeEspecie), QLatin1String(l.especie), ds);
      *l.editSerie = edita(w, QLatin1String(l.nomeSerie), QLatin1String(l.serie), ds);
      g->addWidget(*l.editEspecie, i, 1);
      g->addWidget(*l.editSerie, i, 2);
      ++i;
    }
    // Must stay after the loop, because the list copies the pointer values, which the loop has
    // only just set. Leaving any of these five edits runs the same handler, and that handler looks
    // at DBEdit11 alone.
    for (TDBEdit* e : {DBEdit11, DBEdit42, DBEdit43, DBEdit44, DBEnfSE})
      e->OnExit = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::DBEdit11Exit);
    DBCheckBox22 = caixa(TabSheet18, QStringLiteral("DBCheckBox22"), QStringLiteral("CONTROLA_NUMERACAO_NOTA"),
                         QStringLiteral("Ativa controle de numeração de notas por espécie e série"), ds);
    fecha(TabSheet18);
  }

  // Cancellation.
  {
    // The button is wired right after this call because the call is what fills DBEdit37 and
    // SpeedButton22.
    codigoComNome(TabSheet19, "Tipo Baixa", "DBEdit37", "CODIGO_BAIXA_CANCELAMENTO_NOTA", "SpeedButton22", "DESC_BAIXA_CANCELAMENTO_NOTA", ds,
                  DBEdit37, SpeedButton22);
    SpeedButton22->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::SpeedButton22Click);
    codigoComNome(TabSheet19, "Instrução", "DBEdit48", "CODIGO_INSTRUCAO_CANCELAMENTO", "SpeedButton25", "DESC_INSTRUCAO_CANCELAMENTO", ds,
                  DBEdit48, SpeedButton25);
    // Keep the result as a reference: the assignments below must reach the object that
    // declaraCampo hands back, and on a copy they would be lost. The same holds for the other
    // fields declared in this method.
    TCampoCodigoXE& instrucao = declaraCampo(DBEdit48, SpeedButton25, QStringLiteral("DESC_INSTRUCAO_CANCELAMENTO"),
                                             sql::kPesquisaInstrucaoCancelamento, 2, 2);
    instrucao.Tabela = QStringLiteral("ZORDA_FIN.INSTRUCAO_COBRANCA");
    instrucao.ColunaDescricao = QStringLiteral("DESCRICAO");
    instrucao.ColunaChave = QStringLiteral("CODIGO_INSTRUCAO_COBRANCA");
    // Narrows the instructions to those of complement type C that also generate a remittance. It
    // is separate from the lookup's own SQL, so a change of rule has to be checked in both places.
    instrucao.Condicao = QStringLiteral("tipo_complemento ='C' and gera_remessa = 1");
    codigoComNome(TabSheet19, "Tipo Mov. Estoque Estorno", "dbeTipoMovEstoqueEstorno", "TIPO_MOV_ESTOQUE_CANCELAMENTO",
                  "btnPesquisaTipoMovEstoqueEstorno", "Desc_Mov_Cancelamento_Estorno", ds, dbeTipoMovEstoqueEstorno,
                  btnPesquisaTipoMovEstoqueEstorno);
    // This field gets two functions in place of a table, columns and condition: one finds the
    // description, the other decides whether the code is allowed.
    TCampoCodigoXE& estorno = declaraCampo(dbeTipoMovEstoqueEstorno, btnPesquisaTipoMovEstoqueEstorno,
                                           QStringLiteral("Desc_Mov_Cancelamento_Estorno"), sql::kPesquisaTipoMovEstorno, 2, 2);
    // A code no movement type has is refused as well: it cannot pass the conditions of the lookup.
    estorno.Descricao = [](const QVariant& codigo) {
      // Searched by code alone, with no extra condition. A null result becomes an empty string, so
      // a missing movement type does not come back from here as null; refusing it is left to
      // Verifica.
      const QVariant d = RetornaValor(QStringLiteral("ZORDA_MAT.TIPO_MOVIMENTACAO"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_TIPO_MOVIMENTACAO"), QString(), codigo);
      return d.isNull() ? QVariant(QString()) : d;
    };
    // Returns the text of the refusal, or an empty string when the code is accepted. The code is
    // allowed when the query, run with it as parameter, gives at least one row.
    estorno.Verifica = [](const QVariant& codigo) {
      zorda::data::Query q(&Global_Library->DBXConnection);
      q.sql().setText(sql::kTipoMovEstornoPermitido);
      q.paramByName(QStringLiteral("codigo")).setValue(codigo);
      q.open();
      return q.isEmpty() ? QStringLiteral("Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que "
                                          "não incida no Custo Médio.")
                         : QString();
    };
    chkExigeRecpFisRetEstCancelamento =
        caixa(TabSheet19, QStringLiteral("chkExigeRecpFisRetEstCancelamento"), QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO"),
              QStringLiteral("Exige Recepção Física de Retorno do Estoque no Cancelamento"), ds);
    chkExigeRecpFisRetEstCancelamento->OnClick =
        bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::chkExigeRecpFisRetEstCancelamentoClick);
    cxRetornoAutomatico = caixa(TabSheet19, QStringLiteral("cxRetornoAutomatico"), QStringLiteral("REALIZA_RECEPCAO_AUTO"),
                                QStringLiteral("Realiza retorno automático do Estoque"), ds);
    cxRetornoAutomatico->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::cxRetornoAutomaticoClick);
    // Frames the reception destination. The code edit is bound to CODIGO_DESTINO, while the choice
    // made with the button is also stored as an id in ID_DESTINO_RECEPCAO, which has no edit on
    // this page.
    grExigeRecepcao = new TGroupBox(this, TabSheet19, QStringLiteral("grExigeRecepcao"), QStringLiteral("Destino Recepção"));
    TabSheet19->layout()->addWidget(grExigeRecepcao);
    auto* l = new QHBoxLayout(grExigeRecepcao);
    edtDestinoRecep = edita(grExigeRecepcao, QStringLiteral("edtDestinoRecep"), QStringLiteral("CODIGO_DESTINO"), ds);
    btnDestino = botao(grExigeRecepcao, QStringLiteral("btnDestino"));
    txtDestino = nome(grExigeRecepcao, QStringLiteral("DESC_DESTINO_RECEP"), ds);
    l->addWidget(edtDestinoRecep);
    l->addWidget(btnDestino);
    l->addWidget(txtDestino, 1);
    fecha(TabSheet19);
    btnDestino->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnDestinoClick);
    edtDestinoRecep->OnExit = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::edtDestinoRecepExit);
  }

  // The shipment file's e-mail template: templates of notification process 7 only.
  {
    auto* g = new TGroupBox(this, TabArquivoExpedicao, QString(), QStringLiteral("Envia Arquivo da Expedição por E-mail no Faturamento"));
    TabArquivoExpedicao->layout()->addWidget(g);
    new QVBoxLayout(g);
    codigoComNome(g, "Auto Texto", "dbedtAutoTexto", "ID_AUTO_TEXTO_EXPED_FAT_EMAIL", "spbPesquisarAutoTexto", "DESC_AUTO_TXT_EXPED_FAT_EMAIL", ds,
                  dbedtAutoTexto, spbPesquisarAutoTexto);
    fecha(TabArquivoExpedicao);
    // Process 7 is written both in this query and in the condition of Descricao below, and the
    // refusal message names it too; change them together, or the list and the check on a typed
    // code will disagree. OnKeyDown is cleared after this call so that a handler set earlier does
    // not remain.
    TCampoCodigoXE& c = declaraCampo(dbedtAutoTexto, spbPesquisarAutoTexto, QStringLiteral("DESC_AUTO_TXT_EXPED_FAT_EMAIL"),
                                     QStringLiteral("SELECT A.ID_AUTO_TEXTO \"Código\", A.NOME \"Nome\", A.ASSUNTO \"Assunto\", A.MENSAGEM \"Mensagem\",\n"
                                                    "       A.ID_PROCESSO_NOTIFICACAO \"Id Processo Notificação\", P.DESCRICAO \"Descrição\"\n"
                                                    "  FROM ZORDA.AUTO_TEXTO A\n"
                                                    "  LEFT JOIN ZORDA.PROCESSO_NOTIFICACAO P ON P.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO\n"
                                                    " WHERE A.ID_PROCESSO_NOTIFICACAO = 7"),
                                     2, 1);
    // The join lets the condition name the process table, so a template that exists under another
    // process gives no name here, just like an unknown code.
    c.Descricao = [](const QVariant& codigo) {
      return RetornaValor(QStringLiteral("ZORDA.AUTO_TEXTO A JOIN ZORDA.PROCESSO_NOTIFICACAO P ON P.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO"),
                          QStringLiteral("A.NOME"), QStringLiteral("A.ID_AUTO_TEXTO"), QStringLiteral("P.ID_PROCESSO_NOTIFICACAO = 7"), codigo);
    };
    c.Mensagem = QStringLiteral("Código Auto Texto informado não pertence ao Processo de Notificação 7 - Comercial!");
    c.TipoMensagem = TMsgDlgType::mtError;
    c.LimpaCodigoRecusado = false;
    // No F3 key here.
    dbedtAutoTexto->OnKeyDown = nullptr;
  }

  // Stock issue of invoices imported from a generic file.
  {
    DBCheckBox63 = caixa(TabSheet23, QStringLiteral("DBCheckBox63"), QStringLiteral("GERA_ESTOQUE_IMPORTACAO_NOTA"),
                         QStringLiteral("Gerar Saída do Estoque"), ds);
    DBCheckBox63->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::DBCheckBox63Click);
    codigoComNome(TabSheet23, "Almoxarifado", "DBEdit93", "ALMOXARIFADO_ESTOQUE_NOTA", "SpeedButton42", "NOME_ALMOXARIFADO_ESTOQUE_NOTA", ds,
                  DBEdit93, SpeedButton42);
    // The list depends on the company, so no fixed query is passed; SqlDaLinha builds the text
    // when it is called and reads the company at that moment. The three names below describe the
    // check of a typed code, which carries no company condition.
    TCampoCodigoXE& almox = declaraCampo(DBEdit93, SpeedButton42, QStringLiteral("NOME_ALMOXARIFADO_ESTOQUE_NOTA"), QString(), 2, 1);
    // The lookup lists the company's own warehouses; a typed one of another company passes.
    almox.SqlDaLinha = [this] { return sql::pesquisaAlmoxarifadoEstoqueNota(empresaTexto()); };
    almox.Tabela = QStringLiteral("zorda_mat.v_almoxarifado");
    almox.ColunaDescricao = QStringLiteral("Nome");
    almox.ColunaChave = QStringLiteral("Codigo_Almoxarifado");
    almox.Mensagem = QStringLiteral("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ");
    almox.TipoMensagem = TMsgDlgType::mtError;
    codigoComNome(TabSheet23, "Tipo Movimentação", "DBEdit94", "TIPO_MOVIMENTACAO_IMPORTACAO", "SpeedButton43", "DESCRICAO_TIPO_MOV_IMPORTACAO",
                  ds, DBEdit94, SpeedButton43);
    TCampoCodigoXE& mov = declaraCampo(DBEdit94, SpeedButton43, QStringLiteral("DESCRICAO_TIPO_MOV_IMPORTACAO"), sql::kPesquisaTipoMovImportacao, 2, 1);
    mov.Tabela = QStringLiteral("zorda_mat.tipo_movimentacao");
    mov.ColunaDescricao = QStringLiteral("descricao");
    mov.ColunaChave = QStringLiteral("codigo_tipo_movimentacao");
    // The three buttons sit on one panel so that DBCheckBox63Click can switch them together:
    // disabling a parent widget disables its children.
    pnlEtqOV = new TPanel(this, TabSheet23, QStringLiteral("pnlEtqOV"));
    TabSheet23->layout()->addWidget(pnlEtqOV);
    auto* botoes = new QHBoxLayout(pnlEtqOV);
    b_SelecionarTodosEtqOV = botao(pnlEtqOV, QStringLiteral("b_SelecionarTodosEtqOV"), QStringLiteral("Marcar"));
    b_SelecionarTodosEtqOV->setHint(QStringLiteral("Marcar todas etiquetas da Linha de Produção"));
    b_DesmarcarTodosEtqOv = botao(pnlEtqOV, QStringLiteral("b_DesmarcarTodosEtqOv"), QStringLiteral("Desmarcar"));
    b_DesmarcarTodosEtqOv->setHint(QStringLiteral("Desmarcar todas etiquetas da Linha de Produção"));
    b_InverterSelecaoEtqOV = botao(pnlEtqOV, QStringLiteral("b_InverterSelecaoEtqOV"), QStringLiteral("Inverter"));
    b_InverterSelecaoEtqOV->setHint(QStringLiteral("Inverter marcação das etiquetas da Linha de Produção"));
    for (TSpeedButton* b : {b_SelecionarTodosEtqOV, b_DesmarcarTodosEtqOv, b_InverterSelecaoEtqOV})
      botoes->addWidget(b);
    botoes->addStretch(1);
    b_SelecionarTodosEtqOV->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::b_SelecionarTodosEtqOVClick);
    b_DesmarcarTodosEtqOv->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::b_DesmarcarTodosEtqOvClick);
    b_InverterSelecaoEtqOV->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::b_InverterSelecaoEtqOVClick);
    cxGrid1 = new TcxGridDBTableView(this, TabSheet23, QStringLiteral("cxGrid1"));
    // The tick box is the one column of this grid not made with readOnlyColumn; family and group
    // are there to identify the row.
    TColumn marca;
    marca.FieldName = QStringLiteral("BAIXA_ESTOQUE_IMPORTACAO_NOTA");
    marca.Title = QStringLiteral(" ");
    marca.CheckBox = true;
    marca.Width = 30;
    cxGrid1->setColumns({marca, readOnlyColumn("CODIGO_FAMILIA", "Famíla", 60), readOnlyColumn("NOME_FAMILIA", "Descrição", 180),
                         readOnlyColumn("CODIGO_GRUPO", "Grupo", 60), readOnlyColumn("NOME_GRUPO", "Descrição", 180)});
    cxGrid1->setDataSource(&DS_GeraSaidaEstoque);
    TabSheet23->layout()->addWidget(cxGrid1);
    // The page can be built without Global_Library; the query then simply gets a null connection.
    zorda::data::Connection* conexao = Global_Library ? &Global_Library->DBXConnection : nullptr;
    Q_GeraSaidaEstoque.name = QStringLiteral("Q_GeraSaidaEstoque");
    Q_GeraSaidaEstoque.setConnection(conexao);
    Q_GeraSaidaEstoque.sql().setText(sql::kGeraSaidaEstoque);
    // With cached updates a post stays in memory until applyUpdates runs, which afterPost does
    // below. The rows also show family data, so the table to be written is named explicitly.
    Q_GeraSaidaEstoque.setCachedUpdates(true);
    Q_GeraSaidaEstoque.setUpdateTableName(QStringLiteral("ZORDA_MAT.GRUPO"));
    // Set on every open, because PageControl4Change closes and reopens the query. Family and group
    // code together identify the row to update; the two names get empty flags, which keeps these
    // display columns out of the update.
    Q_GeraSaidaEstoque.afterOpen = [](zorda::data::DataSet& d) {
      SetFlagKey(d, {QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("CODIGO_GRUPO")});
      SetFlagField(d, {QStringLiteral("NOME_GRUPO"), QStringLiteral("NOME_FAMILIA")}, zorda::data::ProviderFlags());
    };
    // The flag belongs to the group, for every company: no row is added here, each change is stored at once.
    Q_GeraSaidaEstoque.beforeInsert = [](zorda::data::DataSet&) { zorda::data::abortSilently(); };
    // The order matters: applyUpdates sends the change, and commitUpdates then clears it from the
    // cache. Without the second call the row would still count as pending at the next post.
    Q_GeraSaidaEstoque.afterPost = [](zorda::data::DataSet& d) {
      d.applyUpdates();
      d.commitUpdates();
    };
    fecha(TabSheet23);
  }

  // Observations printed on the invoices.
  {
    auto* g = new QGridLayout;
    // The cast holds because aba gives every page it creates a QVBoxLayout; the grid goes inside
    // it, since a widget can have just one top-level layout.
    static_cast<QVBoxLayout*>(tabObservacaoNota->layout())->addLayout(g);
    g->addWidget(new TLabel(this, tabObservacaoNota, QString(), QStringLiteral("Observação para Notas na Pauta")), 0, 0);
    DBEditObsPauta = edita(tabObservacaoNota, QStringLiteral("DBEditObsPauta"), QStringLiteral("OBSERVACAO_NOTA_PAUTA"), ds);
    g->addWidget(DBEditObsPauta, 0, 1);
    g->addWidget(new TLabel(this, tabObservacaoNota, QString(), QStringLiteral("Observação Corpo Nota")), 1, 0);
    DBMemoObsCorpo = new TDBMemo(this, tabObservacaoNota, QStringLiteral("DBMemoObsCorpo"));
    DBMemoObsCorpo->setDataField(QStringLiteral("OBSERVACAO_CORPO_NOTA"));
    // The memo is created directly and not through edita, so it needs its own test for a missing
    // data source.
    if (ds)
      DBMemoObsCorpo->setDataSource(ds);
    g->addWidget(DBMemoObsCorpo, 1, 1);
    g->addWidget(new TLabel(this, tabObservacaoNota, QString(), QStringLiteral("Observação Local de Entrega")), 2, 0);
    DBEditObsLocalEntrega = edita(tabObservacaoNota, QStringLiteral("DBEditObsLocalEntrega"), QStringLiteral("OBSERVACAO_LOCAL_ENTREGA"), ds);
    g->addWidget(DBEditObsLocalEntrega, 2, 1);
    fecha(tabObservacaoNota);
  }
}

// Puts "-" in SERIE when the main series is empty or holds only spaces; any other text is left as
// typed. The row is put into edit mode only when the replacement is needed, so passing through a
// filled edit changes nothing.
void TF_ParametrosVendaDetalhe::DBEdit11Exit(TComponent*) {
  if (!DBEdit11->Text().trimmed().isEmpty())
    return;
  if (!linhaEmEdicao())
    linha().edit();
  linha().fieldByName(QStringLiteral("SERIE")).setAsString(QStringLiteral("-"));
}

void TF_ParametrosVendaDetalhe::SpeedButton22Click(TComponent*) {
  // The settlement type is only chosen: the edit has no exit step of its own.
  const QVariant codigo = F_PesquisaGlobalXE->Open(sql::kPesquisaTipoBaixaCancelamento, 1, 2, 2, pgWordSearch, QString());
  // No choice in the lookup leaves the row as it was and does not start an edit.
  if (codigo.isNull() || !codigo.isValid())
    return;
  if (!linhaEmEdicao())
    linha().edit();
  linha().fieldByName(QStringLiteral("CODIGO_BAIXA_CANCELAMENTO_NOTA")).setValue(codigo);
}

// This option and the automatic return exclude each other: ticking one disables the other's box.
// Ticking this one also sets the automatic flag to "0" and empties the destination.
void TF_ParametrosVendaDetalhe::chkExigeRecpFisRetEstCancelamentoClick(TComponent*) {
  const bool exige = chkExigeRecpFisRetEstCancelamento->Checked();
  cxRetornoAutomatico->setEnabled(!exige);
  if (exige) {
    // The flag is written only if the row is already being edited, so this handler does not itself
    // turn a row that is merely shown into a changed one.
    if (linhaEmEdicao())
      linha().fieldByName(QStringLiteral("REALIZA_RECEPCAO_AUTO")).setAsString(QStringLiteral("0"));
    edtDestinoRecep->setText(QString());
  }
}

// Mirror of the handler above: the destination belongs to the automatic return, so its edit and
// button are available only while this box is ticked. Unticking it empties the destination text
// and, in a row being edited, the stored description and id.
void TF_ParametrosVendaDetalhe::cxRetornoAutomaticoClick(TComponent*) {
  const bool automatico = cxRetornoAutomatico->Checked();
  chkExigeRecpFisRetEstCancelamento->setEnabled(!automatico);
  if (!automatico) {
    edtDestinoRecep->setText(QString());
    if (linhaEmEdicao()) {
      linha().fieldByName(QStringLiteral("DESC_DESTINO_RECEP")).clear();
      linha().fieldByName(QStringLiteral("ID_DESTINO_RECEPCAO")).clear();
    }
  }
  corDeEdicao(edtDestinoRecep, automatico);
  btnDestino->setEnabled(automatico);
}

// Without stock issue the warehouse, movement type and group list cannot be used. Values already
// entered are kept, as nothing is cleared here.
void TF_ParametrosVendaDetalhe::DBCheckBox63Click(TComponent*) {
  const bool gera = DBCheckBox63->Checked();
  corDeEdicao(DBEdit93, gera);
  corDeEdicao(DBEdit94, gera);
  // The list type is spelled out because the widgets have different classes, and a plain braced
  // list could not deduce a common pointer type.
  for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton42, SpeedButton43, pnlEtqOV, cxGrid1})
    w->setEnabled(gera);
}

// Walks through all groups and asks novo for the new flag, given the current one. It does nothing
// while the query is closed, which is its state until the stock page has been entered.
void TF_ParametrosVendaDetalhe::marcaGrupos(const std::function<int(int)>& novo) {
  if (!Q_GeraSaidaEstoque.isActive())
    return;
  for (Q_GeraSaidaEstoque.first(); !Q_GeraSaidaEstoque.eof(); Q_GeraSaidaEstoque.next()) {
    zorda::data::Field& f = Q_GeraSaidaEstoque.fieldByName(QStringLiteral("BAIXA_ESTOQUE_IMPORTACAO_NOTA"));
    const int atual = f.isNull() ? 0 : f.asInteger();
    const int valor = novo(atual);
    // Rows that already hold the wanted value are skipped, which saves a database write. A null
    // counts as 0 but is still stored: when unmarking, 1 becomes 0, 0 is skipped and null is
    // written as 0.
    if (valor == atual && !f.isNull())
      continue;
    Q_GeraSaidaEstoque.edit();
    f.setAsInteger(valor);
    // Each post triggers afterPost, so the groups are stored one by one. If one fails, those
    // before it have already been sent.
    Q_GeraSaidaEstoque.post();
  }
  // The walk moves the grid's current row, so it ends on the first group and not on the one
  // selected before.
  Q_GeraSaidaEstoque.first();
}

void TF_ParametrosVendaDetalhe::b_SelecionarTodosEtqOVClick(TComponent*) { marcaGrupos([](int) { return 1; }); }
void TF_ParametrosVendaDetalhe::b_DesmarcarTodosEtqOvClick(TComponent*) { marcaGrupos([](int) { return 0; }); }
// Anything other than 1 becomes 1, so a null flag, passed in as 0, ends up marked.
void TF_ParametrosVendaDetalhe::b_InverterSelecaoEtqOVClick(TComponent*) { marcaGrupos([](int v) { return v == 1 ? 0 : 1; }); }

// Refreshes what depends on the page just entered. The group query is closed before it is opened,
// so each entry reads the flags again from the database.
void TF_ParametrosVendaDetalhe::PageControl4Change(TComponent*) {
  if (PageControl4->ActivePage() == TabSheet23 && TabSheet23->isVisible()) {
    Q_GeraSaidaEstoque.close();
    Q_GeraSaidaEstoque.open();
  }
  if (PageControl4->ActivePage() == tbsFundeinfra) {
    // On a row still being inserted, a choice is preset before the page's show routine runs;
    // existing rows keep theirs.
    if (linha().state() == DataSetState::Insert)
      cxDBRadioGroup6->chooseItem(1);
    tbsFundeinfraShow(tbsFundeinfra);
  }
  AtualizaVolumeProduto();
  // The freight page starts on its general sub-page each time it is entered, whichever one was
  // open before.
  if (PageControl4->ActivePage() == tbFrete)
    PageControl9->setActivePage(tbFreteGeral);
  // The other sub-pages that refresh a list on entry bring their routine with them.
}

// Lets the user pick a reception destination, stores its id and code, then leaves the description
// to the edit's exit step.
void TF_ParametrosVendaDetalhe::btnDestinoClick(TComponent*) {
  if (edtDestinoRecep->isEnabled() && edtDestinoRecep->isVisible())
    edtDestinoRecep->setFocus();
  // The setting splits the destinations in two: with 1 the list shows those tied to a chamber,
  // with any other value those without one. The clause is completed to, for example, "id_camara IS
  // NOT NULL".
  const QString camara = permite_enderecar_camara == 1 ? QStringLiteral("IS NOT NULL") : QStringLiteral("IS NULL");
  const QVariant id = F_PesquisaGlobalXE->Open(
      QStringLiteral("SELECT codigo_destino \"Código\", descricao \"Descrição\", ID_DESTINO_RECEPCAO_PRODUTO \"Id\"\n"
                     "  FROM ZORDA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT\n"
                     " WHERE ATIVO = 1 AND id_camara ") +
          camara + QStringLiteral("\n ORDER BY codigo_destino"),
      3, 2, 3, pgWordSearch);
  if (id.isNull() || !id.isValid())
    return;
  // The lookup returns the id, not the code shown in the edit, so the code is fetched with a
  // second query.
  const QVariant codigo = RetornaValor(QStringLiteral("ZORDA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT"), QStringLiteral("CODIGO_DESTINO"),
                                       QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO"), QString(), id);
  if (!linhaEmEdicao())
    linha().edit();
  linha().fieldByName(QStringLiteral("ID_DESTINO_RECEPCAO")).setValue(id);
  if (!codigo.isNull() && !codigo.toString().isEmpty())
    linha().fieldByName(QStringLiteral("CODIGO_DESTINO")).setValue(codigo);
  // Called directly so that the description is found in one place, for a picked code as well as
  // for a typed one.
  edtDestinoRecepExit(edtDestinoRecep);
}

// A typed code refreshes only its description: the stored destination changes through the button.
void TF_ParametrosVendaDetalhe::edtDestinoRecepExit(TComponent*) {
  // Moves the typed text into the field first; otherwise the code read below could still be the
  // previous one.
  edtDestinoRecep->UpdateRecord();
  zorda::data::Query& row = linha();
  zorda::data::Field& codigo = row.fieldByName(QStringLiteral("CODIGO_DESTINO"));
  const QString texto = codigo.isNull() ? QString() : codigo.asString().trimmed();
  // Empty, blank and "0" all mean no destination.
  if (texto.isEmpty() || texto == QLatin1String("0")) {
    // Clears only when there is something to clear: with code and description both null, leaving
    // the edit does not put the row into edit mode, while a stored "0" is replaced by null.
    if (!codigo.isNull() || !row.fieldByName(QStringLiteral("DESC_DESTINO_RECEP")).isNull()) {
      if (!linhaEmEdicao())
        row.edit();
      codigo.clear();
      row.fieldByName(QStringLiteral("DESC_DESTINO_RECEP")).clear();
    }
    return;
  }
  // Searched by code with no further condition, so the active and chamber filters of the button's
  // list are not applied to a typed code.
  const QVariant descricao = RetornaValor(QStringLiteral("ZORDA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_DESTINO"), QString(), texto);
  // An unknown code shows the message and stops here, before the description is touched; the one
  // from the previous code stays in the row.
  if (descricao.isNull() || !descricao.isValid()) {
    MessageDlg(QStringLiteral("Destino de Recepção não encontrado. Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
  if (!linhaEmEdicao())
    row.edit();
  row.fieldByName(QStringLiteral("DESC_DESTINO_RECEP")).setValue(descricao);
}

}  // namespace zorda::salesparams
