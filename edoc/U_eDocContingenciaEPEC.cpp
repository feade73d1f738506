// The list of NF-e in EPEC contingency waiting for authorisation, their transmission through the
// manager's resolve and their regeneration from the source documents.
#include "edoc/U_eDocContingenciaEPEC.h"

#include "edoc/U_eDoc.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ExportacaoGrid.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::edoc {

using namespace zorda::ui;

// Shows the NF-e of emission form 4 that are still pending or in error, lets the user tick them
// and hands the ticked ones to the manager's resolver. FormCreate empties the id list under key 2,
// FormShow runs the query, and both processing buttons end in processaNotas, which fills the id
// lists, filters Q_Nota to the ticks and passes that same dataset on. While a run is active
// vEnviandoSefaz is true, and the dataset's scroll events then advance the sent counter. The ticks
// live only in the open dataset, so running the query again replaces them with the defaults
// computed from each note's situation.
LibraryGlobal<TF_eDocContingenciaEPEC> F_eDocContingenciaEPEC;

namespace {
// SEL starts at 1 for situations P, D and R. The WHERE clause admits P and R by themselves, while
// a note in another situation, such as A or D, is listed only if its id is under key 2. A note
// that goes from P to A in a run therefore stays visible after a reopen, but unticked. The three
// QTD columns are window totals over the whole result, repeated on each row, so exibeContadores
// can read them from whichever row is current.
const QString kNotas = QStringLiteral(
    "SELECT CASE WHEN N.SITUACAO IN ('P', 'D', 'R') THEN 1 ELSE 0 END AS SEL,\n"
    "       NVL(M.CODIGO, '55') AS MODELO, N.ESPECIE, N.SERIE, N.NUMERO_DOCUMENTO,\n"
    "       SUBSTR(ZORDA_NFE.DESCRICAO_SITUACAO(N.SITUACAO), 1, 100) AS SITUACAO_NOTA,\n"
    "       SUBSTR(ZORDA_NFE.DESCRICAO_FORMA_EMISSAO(N.FORMA_EMISSAO), 1, 100) AS MODO,\n"
    "       N.CATEGORIA, N.ID_ENTIDADE_DEST, E.CODIGO_ENTIDADE AS CODIGO_ENTIDADE_DEST, N.NOME_DEST,\n"
    "       N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA, N.VALOR_TOTAL,\n"
    "       NVL(N.USUARIO_CRIACAO, N.USUARIO) || ' ' || TO_CHAR(N.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') AS CRIACAO,\n"
    "       N.ID_NOTA_FISCAL, N.CHAVE_ACESSO, N.SITUACAO, N.CODIGO_EMPRESA, N.TIPO_DOCUMENTO, N.FORMA_EMISSAO,\n"
    "       N.PESO_BRUTO, E.NOME AS RAZAO,\n"
    "       SUM(CASE WHEN N.SITUACAO IN ('R', 'P') THEN 1 ELSE 0 END) OVER () AS QTD_ERROS,\n"
    "       SUM(CASE WHEN N.SITUACAO = 'A' THEN 1 ELSE 0 END) OVER () AS QTD_AUTORIZADOS,\n"
    "       COUNT(*) OVER () AS QTD_TOTAL\n"
    "  FROM ZORDA_NFE.NOTA_FISCAL N\n"
    "  LEFT JOIN ZORDA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
    "  JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = N.ID_ENTIDADE_DEST\n"
    " WHERE N.FORMA_EMISSAO = 4\n"
    "   AND (N.SITUACAO IN ('P', 'R') OR N.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ZORDA.CLAUSULA_IN C WHERE C.CHAVE = 2))\n"
    " ORDER BY N.NUMERO_DOCUMENTO");

// The NF-e written again from its source document, its items by the origin of the note.
const QString kRegeraNFe = QStringLiteral(
    "BEGIN\n"
    "  ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
    "  FOR N IN (SELECT SEQUENCIAL_NOTA, ORIGEM FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL) LOOP\n"
    "    ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(N.SEQUENCIAL_NOTA, N.ORIGEM, 1);\n"
    "    IF N.ORIGEM = 'F' THEN\n"
    "      FOR I IN (SELECT ID_ITEM_SAIDA_PRODUTO FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO\n"
    "                 WHERE SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA ORDER BY ID_ITEM_SAIDA_PRODUTO) LOOP\n"
    "        ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(I.ID_ITEM_SAIDA_PRODUTO, N.ORIGEM, 1);\n"
    "      END LOOP;\n"
    "    END IF;\n"
    "    IF N.ORIGEM = 'A' THEN\n"
    "      FOR I IN (SELECT SEQUENCIAL_ITEM_NOTA_SERVICO FROM ZORDA_MAT.ITEM_NOTA_SERVICO\n"
    "                 WHERE SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO) LOOP\n"
    "        ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(I.SEQUENCIAL_ITEM_NOTA_SERVICO, N.ORIGEM, 1);\n"
    "      END LOOP;\n"
    "    END IF;\n"
    "    IF N.ORIGEM = 'ES' THEN\n"
    "      FOR I IN (SELECT SEQUENCIAL_ITEM_ENTRADA FROM ZORDA_MAT.ITEM_ENTRADA\n"
    "                 WHERE SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA ORDER BY SEQUENCIAL_ITEM_ENTRADA) LOOP\n"
    "        ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(I.SEQUENCIAL_ITEM_ENTRADA, N.ORIGEM, 1);\n"
    "      END LOOP;\n"
    "    END IF;\n"
    "    IF N.ORIGEM IN ('FEA', 'FE') THEN\n"
    "      FOR I IN (SELECT ID_ITEM_ESPECIE_NOTA FROM ZORDA_PEC.ITEM_ESPECIE_NOTA\n"
    "                 WHERE SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA ORDER BY ID_ITEM_ESPECIE_NOTA) LOOP\n"
    "        ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(I.ID_ITEM_ESPECIE_NOTA, N.ORIGEM, 1);\n"
    "      END LOOP;\n"
    "    END IF;\n"
    "    IF N.ORIGEM IN ('FEM', 'FE') THEN\n"
    "      FOR I IN (SELECT ID_ITEM_DESCRICAO_NOTA FROM ZORDA_PEC.ITEM_DESCRICAO_NOTA\n"
    "                 WHERE SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA ORDER BY ID_ITEM_DESCRICAO_NOTA) LOOP\n"
    "        ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(I.ID_ITEM_DESCRICAO_NOTA, N.ORIGEM, 1);\n"
    "      END LOOP;\n"
    "    END IF;\n"
    "    IF N.ORIGEM = 'DS' THEN\n"
    "      FOR I IN (SELECT DI.ID_DEVOLUCAO_CLIENTE_ITEM\n"
    "                  FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM DI, ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN, ZORDA_VEN.DEVOLUCAO_CLIENTE D\n"
    "                 WHERE DN.ID_DEVOLUCAO_CLIENTE_NOTA = DI.ID_DEVOLUCAO_CLIENTE_NOTA\n"
    "                   AND D.ID_DEVOLUCAO_CLIENTE = DN.ID_DEVOLUCAO_CLIENTE\n"
    "                   AND D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA ORDER BY DI.ID_DEVOLUCAO_CLIENTE_ITEM) LOOP\n"
    "        ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(I.ID_DEVOLUCAO_CLIENTE_ITEM, N.ORIGEM, 1);\n"
    "      END LOOP;\n"
    "    END IF;\n"
    "    IF N.ORIGEM = 'DE' THEN\n"
    "      FOR I IN (SELECT IT.ID_ITEM_NOTA_DEVOLUCAO\n"
    "                  FROM ZORDA_PEC.ITEM_NOTA_DEVOLUCAO IT, ZORDA_MAT.ENTRADA_NOTA_DEVOLUCAO EN, ZORDA_MAT.NOTA_DEVOLUCAO ND\n"
    "                 WHERE EN.SEQUENCIAL_NOTA_ENTRADA = IT.SEQUENCIAL_NOTA_ENTRADA\n"
    "                   AND ND.SEQUENCIAL_NOTA_DEVOLUCAO = EN.SEQUENCIAL_NOTA_DEVOLUCAO\n"
    "                   AND ND.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA ORDER BY IT.ID_ITEM_NOTA_DEVOLUCAO) LOOP\n"
    "        ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(I.ID_ITEM_NOTA_DEVOLUCAO, N.ORIGEM, 1);\n"
    "      END LOOP;\n"
    "    END IF;\n"
    "  END LOOP;\n"
    "  COMMIT;\n"
    "  ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
    "EXCEPTION\n"
    "  WHEN OTHERS THEN\n"
    "    ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
    "    RAISE;\n"
    "END;");

// The caption is decoded as UTF-8 because some captions carry accents, as in "Inverter Seleção";
// the component name is plain ASCII, for which Latin-1 is enough. The order of the calls is the
// order of the buttons in the layout.
TButton* botao(TComponent* owner, QWidget* parent, QHBoxLayout* layout, const char* nome, const char* texto) {
  auto* b = new TButton(owner, parent, QString::fromLatin1(nome), QString::fromUtf8(texto));
  layout->addWidget(b);
  return b;
}
}  // namespace

// Q_Nota takes the address of a member of DataModule_Library, so that data module must exist
// before this form is built. The manager is only stored here; processaNotas and copiaLogManager
// dereference it, so it has to stay alive for as long as notes can be processed.
TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(TComponent* owner, TF_eDoc* manager)
    : TF_DetailGrid5(owner, QStringLiteral("F_eDocContingenciaEPEC")),
      Q_Nota(&zorda::framework::DataModule_Library->Database1),
      manager_(manager) {
  setCaption(QString::fromUtf8("Documentos em Contingência EPEC não Autorizados"));
  B_Grava->setText(QStringLiteral("&Transmitir"));
  B_Grava->setHint(QStringLiteral("Transmitir NFe"));
  B_Novo->setVisible(false);
  b_Resolver = new TSpeedButton(this, ToolBar1, QStringLiteral("b_Resolver"), QStringLiteral("&Resolver"));
  b_Resolver->setHint(QStringLiteral("Resolver NFe"));
  b_localiza = new TSpeedButton(this, ToolBar1, QStringLiteral("b_localiza"), QStringLiteral("&Localiza"));
  b_localiza->setHint(QStringLiteral("Localizar NFe"));
  // Between "&Transmitir" and "&Sair".
  const int sair = int(ToolBar1->controls().indexOf(B_Sair));
  // The second insertion counts on the first having pushed B_Sair one place along. With B_Sair at
  // 2, b_Resolver takes 2, b_localiza takes 3 and B_Sair ends at 4.
  ToolBar1->addControl(b_Resolver, sair);
  ToolBar1->addControl(b_localiza, sair + 1);
  B_Sair->setHint(QStringLiteral("Fechar a janela"));

  auto* layout = new QVBoxLayout(ClientArea);
  auto* contadores = new QHBoxLayout();
  lblEnviados = new TLabel(this, ClientArea, QStringLiteral("lblEnviados"));
  lblAutorizados = new TLabel(this, ClientArea, QStringLiteral("lblAutorizados"));
  lblErros = new TLabel(this, ClientArea, QStringLiteral("lblErros"));
  lblErros->setStyleSheet(QStringLiteral("color: red"));
  contadores->addWidget(lblEnviados);
  contadores->addWidget(lblAutorizados);
  contadores->addWidget(lblErros);
  contadores->addStretch(1);
  layout->addLayout(contadores);

  Q_Nota.name = QStringLiteral("Q_Nota");
  Q_Nota.sql().setText(kNotas);
  // The ticks stay in memory: nothing goes back to the database.
  Q_Nota.setCachedUpdates(true);
  // Both hooks are in place before the first open in FormShow, so the first load already formats
  // the amounts and fills the counters.
  Q_Nota.afterOpen = [this](zorda::data::DataSet&) { Q_NotaAfterOpen(); };
  Q_Nota.afterScroll = [this](zorda::data::DataSet&) { Q_NotaAfterScroll(); };
  DS_Nota.setDataSet(&Q_Nota);
  GridNotas = new TcxGridDBTableView(this, ClientArea, QStringLiteral("GridNotas"));
  TColumn sel;
  sel.FieldName = QStringLiteral("SEL");
  sel.Title = QStringLiteral(" ");
  // The only column not built with readOnlyColumn. Its 1 or 0 is what processaNotas tests, first
  // row by row and then through the filter.
  sel.CheckBox = true;
  sel.Width = 24;
  GridNotas->setColumns({sel, readOnlyColumn("MODELO", "Mod.", 40), readOnlyColumn("ESPECIE", "Esp.", 40),
                         readOnlyColumn("SERIE", "Serie ", 40), readOnlyColumn("NUMERO_DOCUMENTO", "Documento", 80),
                         readOnlyColumn("ID_NOTA_FISCAL", "Chave", 70), readOnlyColumn("MODO", "Modo ", 90),
                         readOnlyColumn("SITUACAO_NOTA", "Situação", 110),
                         readOnlyColumn("CODIGO_ENTIDADE_DEST", "Destinatário", 80),
                         readOnlyColumn("RAZAO", "Razão Social", 200), readOnlyColumn("DATA_EMISSAO", "Emissão", 80),
                         readOnlyColumn("DATA_SAIDA_ENTRADA", "Saída/Entrada", 80),
                         readOnlyColumn("VALOR_TOTAL", "Valor Total", 90), readOnlyColumn("CATEGORIA", "Categoria ", 70),
                         readOnlyColumn("CRIACAO", "Usuário Criação", 160),
                         readOnlyColumn("CHAVE_ACESSO", "Chave de Acesso", 300)});
  GridNotas->setDataSource(&DS_Nota);
  layout->addWidget(GridNotas, 1);

  auto* selecao = new QHBoxLayout();
  b_SelecionarTodos = botao(this, ClientArea, selecao, "b_SelecionarTodos", "Selecionar Todos");
  b_DesmarcarTodos = botao(this, ClientArea, selecao, "b_DesmarcarTodos", "Desmarcar Todos");
  b_InverterSelecao = botao(this, ClientArea, selecao, "b_InverterSelecao", "Inverter Seleção");
  btnExportaRomaneioExcel = botao(this, ClientArea, selecao, "btnExportaRomaneioExcel", "Exportar para Excel");
  btnExportaRomaneioExcel->setVisible(false);
  selecao->addStretch(1);
  layout->addLayout(selecao);

  GroupProgresso = new TGroupBox(this, ClientArea, QStringLiteral("GroupProgresso"), QStringLiteral("Progresso"));
  auto* progresso = new QVBoxLayout(GroupProgresso);
  RichProgresso = new TRichEdit(this, GroupProgresso, QStringLiteral("RichProgresso"));
  RichProgresso->setReadOnly(true);
  progresso->addWidget(RichProgresso);
  layout->addWidget(GroupProgresso);

  b_Resolver->OnClick = [this](TComponent* s) { b_ResolverClick(s); };
  b_localiza->OnClick = [this](TComponent* s) { b_localizaClick(s); };
  b_SelecionarTodos->OnClick = [this](TComponent* s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TComponent* s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TComponent* s) { b_InverterSelecaoClick(s); };
  btnExportaRomaneioExcel->OnClick = [this](TComponent* s) { btnExportaRomaneioExcelClick(s); };
  FirstTabField = GridNotas;
  resize(1000, 560);
}

// Key 2 has to be emptied before FormShow opens the list, because kNotas reads it: ids left there
// would bring in notes that are no longer pending.
void TF_eDocContingenciaEPEC::FormCreate(TComponent* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  vEnviandoSefaz = false;
  qtdEnvio = 0;
  // The notes handled while the list is open stay in it after their situation changes.
  zorda::framework::LimpaClausulaIn(2);
}

void TF_eDocContingenciaEPEC::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  abreLista();
}

// Closing first makes the statement run again, so situations, totals and key 2 are read afresh.
// Ticks changed by hand are lost, since SEL is computed again from the situation.
void TF_eDocContingenciaEPEC::abreLista() {
  Q_Nota.close();
  Q_Nota.open();
}

void TF_eDocContingenciaEPEC::Q_NotaAfterOpen() {
  // The format is set after each open, when the result's fields are there to be found, and a
  // missing column is tolerated instead of stopping the load.
  if (auto* f = Q_Nota.findField(QStringLiteral("VALOR_TOTAL")))
    f->setDisplayFormat(QStringLiteral("#,0.00"));
  exibeContadores();
}

// Rows in situations P, R, A and D give 2 with errors, 1 authorised and a total of 4. These totals
// date from the last open, whereas qtdEnvio moves during a run. The figure after the slash counts
// the listed notes, not the ticked ones: 3 ticked out of 10 can reach "3 / 10". A closed or empty
// list shows zero totals, as there is no row to read.
void TF_eDocContingenciaEPEC::exibeContadores() {
  const auto total = [this](const char* campo) {
    return Q_Nota.isActive() && !Q_Nota.isEmpty() ? Q_Nota.fieldByName(QString::fromLatin1(campo)).asInteger() : 0;
  };
  lblEnviados->setText(QStringLiteral("Documentos Enviados: %1 / %2").arg(qtdEnvio).arg(total("QTD_TOTAL")));
  lblAutorizados->setText(QStringLiteral("Autorizados: %1").arg(total("QTD_AUTORIZADOS")));
  lblErros->setText(QStringLiteral("Com Erro: %1").arg(total("QTD_ERROS")));
}

// Counts progress by the cursor moving through the list, since the resolver walks Q_Nota itself.
// Scrolling by the user outside a run is ignored. The limit absorbs moves that do not reach a new
// note: with 10 listed and 3 ticked it is 3, so a fourth scroll changes nothing.
void TF_eDocContingenciaEPEC::Q_NotaAfterScroll() {
  if (!vEnviandoSefaz || Q_Nota.isEmpty())
    return;
  const int limite = std::min(Q_Nota.fieldByName(QStringLiteral("QTD_TOTAL")).asInteger(), escolhidas_);
  if (qtdEnvio < limite)
    ++qtdEnvio;
  exibeContadores();
}

// Sends the ticked notes as they are stored; b_ResolverClick takes the same path but first has
// each one written again from its source document.
void TF_eDocContingenciaEPEC::B_GravaClick(TComponent*) { processaNotas(false); }

void TF_eDocContingenciaEPEC::b_ResolverClick(TComponent*) { processaNotas(true); }

void TF_eDocContingenciaEPEC::b_localizaClick(TComponent*) { abreLista(); }

void TF_eDocContingenciaEPEC::b_SelecionarTodosClick(TComponent*) { marcaSelecao(1); }

void TF_eDocContingenciaEPEC::b_DesmarcarTodosClick(TComponent*) { marcaSelecao(0); }

void TF_eDocContingenciaEPEC::b_InverterSelecaoClick(TComponent*) { marcaSelecao(2); }

void TF_eDocContingenciaEPEC::btnExportaRomaneioExcelClick(TComponent*) {
  if (Q_Nota.isActive() && !Q_Nota.isEmpty())
    zorda::framework::ExportaGrid(*GridNotas);
}

// Mode 1 ticks, 0 clears and 2 inverts. When inverting, 1 becomes 0 and any other value becomes 1.
// A closed list is opened first, so the change then applies to the default ticks.
void TF_eDocContingenciaEPEC::marcaSelecao(int modo) {
  if (!Q_Nota.isActive())
    Q_Nota.open();
  Q_Nota.first();
  // The rows the grid shows, in its order.
  GridNotas->forEachRow([this, modo] {
    zorda::data::Field& sel = Q_Nota.fieldByName(QStringLiteral("SEL"));
    const int valor = modo == 2 ? (sel.asInteger() == 1 ? 0 : 1) : modo;
    // The row must be in edit state before the value is set, and posting it row by row leaves no
    // edit pending when the grid moves on.
    Q_Nota.edit();
    sel.setValue(valor);
    Q_Nota.post();
  });
}

// Keeps a second run from starting and the ticks from being edited in the grid while processaNotas
// depends on them. It must be called again with true on every way out, which the closing lambda
// there does.
void TF_eDocContingenciaEPEC::habilitaTransmissao(bool habilitar) {
  B_Grava->setEnabled(habilitar);
  b_Resolver->setEnabled(habilitar);
  GridNotas->ReadOnly = !habilitar;
}

// Any colour other than black is also written in bold, so the waiting line in red stands out and
// the closing line in black is plain.
void TF_eDocContingenciaEPEC::exibeProgresso(const QString& texto, const QColor& cor) {
  RichProgresso->addLine(texto, cor, cor.rgb() != clBlack.rgb());
}

// Appends what the manager's log holds at this moment, line by line, so that each line keeps its
// own colour and weight. The lines already in this form's box stay above them.
void TF_eDocContingenciaEPEC::copiaLogManager() {
  TRichEdit* log = manager_->RichProgresso;
  const QStringList linhas = log->Lines();
  for (int i = 0; i < linhas.size(); ++i)
    RichProgresso->addLine(linhas.at(i), log->lineColor(i), log->lineBold(i));
  if (RichProgresso->isVisible() && RichProgresso->isEnabled())
    RichProgresso->setFocus();
}

// Runs kRegeraNFe for one note. The header is generated first, then the items of its origin: FEA
// takes the species items, FEM the description items and FE both, in that order; an origin with no
// branch gets the header alone. The block commits per note and switches replication mode off on
// success and on error alike, raising the error again so that it arrives here.
void TF_eDocContingenciaEPEC::regeraNFe(double id_nota_fiscal) {
  try {
    auto q = zorda::framework::novaQuery(kRegeraNFe);
    q->paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(id_nota_fiscal);
    q->execSql();
  } catch (const EAbort&) {
    // Rethrown untouched so that callers can still recognise an abort; wrapped in Error like the
    // other exceptions it would look like a failure.
    throw;
  } catch (const std::exception& e) {
    throw Error(exceptionText(e));
  }
}

// Works in two passes over Q_Nota: the first collects the ticked notes and, if asked, regenerates
// them; the second belongs to the manager, on the filtered list. With nothing ticked the run still
// goes ahead, over an empty view.
void TF_eDocContingenciaEPEC::processaNotas(bool regerar) {
  habilitaTransmissao(false);
  vEnviandoSefaz = true;
  // Shared by the normal and the failing way out. Without it an exception would leave the list
  // filtered, the buttons disabled and later scrolling counted as sending.
  const auto fim = [this] {
    if (Q_Nota.isActive())
      Q_Nota.setFiltered(false);
    habilitaTransmissao(true);
    vEnviandoSefaz = false;
    if (RichProgresso->isVisible() && RichProgresso->isEnabled())
      RichProgresso->setFocus();
  };
  try {
    if (!Q_Nota.isActive())
      Q_Nota.open();
    Q_Nota.first();
    // Key 1 holds the notes of this run alone, so it starts empty. Key 2 is deliberately not
    // cleared here, because it gathers the notes of all runs since the form was created.
    zorda::framework::LimpaClausulaIn(1);
    zorda::framework::LimpaClausulaIn(10);
    escolhidas_ = 0;
    for (Q_Nota.first(); !Q_Nota.eof(); Q_Nota.next()) {
      if (Q_Nota.fieldByName(QStringLiteral("SEL")).asInteger() != 1)
        continue;
      const double id = Q_Nota.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
      // Regeneration comes before the inserts, so a note that fails is not added to either list by
      // this pass. The exception ends the run before anything is sent, but the notes regenerated
      // earlier in the loop are already committed.
      if (regerar)
        regeraNFe(id);
      zorda::framework::InsereClausulaIn(1, id);
      // A note processed in two runs does not appear twice in the list, as kNotas only tests its
      // id with IN.
      zorda::framework::InsereClausulaIn(2, id);
      ++escolhidas_;
    }
    // The collecting pass also moved the cursor with vEnviandoSefaz set, so whatever it counted is
    // dropped before the real walk begins.
    qtdEnvio = 0;
    RichProgresso->Clear();
    exibeProgresso(QStringLiteral("Aguarde o processamento em vermelho"), clRed);
    // Reopened only after the loop has filled the id lists and finished any regeneration, so the
    // manager's query runs against the state this run has prepared.
    manager_->Q_NFeSelecionada.close();
    manager_->Q_NFeSelecionada.open();
    // The resolve walks the list it is given: only the ticked notes.
    Q_Nota.setFilter(QStringLiteral("SEL = 1"));
    Q_Nota.setFiltered(true);
    // Starts the resolver on the first ticked note.
    Q_Nota.first();
    manager_->resolverNFeFacade(Q_Nota);
    // Brings the unticked notes back before the log is copied; the closing lambda repeats this for
    // the runs that never get here.
    Q_Nota.setFiltered(false);
    copiaLogManager();
    exibeProgresso(QString::fromUtf8("Processo Concluído"), clBlack);
  } catch (...) {
    fim();
    throw;
  }
  fim();
}

}  // namespace zorda::edoc
