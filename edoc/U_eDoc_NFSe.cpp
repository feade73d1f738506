// Service invoices (NFS-e) on the manager: the entry and the tab's list, the RPS document text in
// the middleware's standard pattern and in the layout of Birigui, the batch send with the manual
// key dialog, the resolve in two attempts, the answers applied, the discard and the e-mail resend.
#include "edoc/U_eDoc.h"
#include "platform/data/currency.h"

#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/U_eDoc_LeituraNFSe.h"
#include "edoc/U_eDoc_NFSe_sql.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "platform/net/httpmessage.h"
#include "platform/data/formatsettings.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QDateTime>
#include <cmath>
#include <tuple>
#include <vector>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

namespace zorda::edoc {

using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;

namespace {
// Sends service invoices to the manager over HTTP and brings its answers back to the notes in the
// database. The ticked rows of the grid become the shared Q_NFeSelecionada, which the send,
// resolve and e-mail operations walk. A send turns the selection into one text and posts it once;
// a resolve queries note by note. In both, the answer line passes through interpretarRetornoNFSe
// into a TRetornoManager, and atualizarSituacaoNFSe then writes the new situation. Errors of a
// single answer or note are logged in red and the rest goes on.
const QString kCamposConsulta = QStringLiteral(
    "Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc");

// A value that goes into a request's query or form as it is, whatever text the peer or the
// database gave: its reserved characters encoded.
QString codifica(const QString& valor) { return QString::fromLatin1(QUrl::toPercentEncoding(valor)); }

// The tick box column, bound to SEL; selecionarNFSe takes a row as chosen when this value is 1.
TColumn selecaoNFSe() {
  TColumn sel;
  sel.FieldName = QStringLiteral("SEL");
  sel.Title = QStringLiteral(" ");
  sel.CheckBox = true;
  sel.Width = 24;
  return sel;
}
}  // namespace

void TF_eDoc::buildNFSe() {
  Q_NFSe.name = QStringLiteral("Q_NFSe");
  Q_NFSe.sql().setText(sql::nfse());
  // The ticks stay on screen only: nothing is written back.
  Q_NFSe.setCachedUpdates(true);
  // Hooked up before the first open, so that the number format is applied again whenever the list
  // is reopened.
  Q_NFSe.afterOpen = [this](zorda::data::DataSet& d) { Q_NFSeAfterOpen(d); };
  auto* layout = new QVBoxLayout(TabSheetNFSe);
  cxGridNFSeDBTb = new TcxGridDBTableView(this, TabSheetNFSe, QStringLiteral("cxGridNFSeDBTb"));
  // Hidden but required: selecionarNFSe reads ID_NOTA_FISCAL from the grid's rows, not from the
  // dataset.
  TColumn id = readOnlyColumn("ID_NOTA_FISCAL", "ID", 60);
  id.Visible = false;
  cxGridNFSeDBTb->setColumns({selecaoNFSe(), readOnlyColumn("MODELO", "Mod", 35), readOnlyColumn("ESPECIE", "Esp", 35),
                              readOnlyColumn("SERIE", "Série", 40), readOnlyColumn("NUMERO_DOCUMENTO", "Documento", 80),
                              readOnlyColumn("SITUACAO_NOTA", "Situação", 100), readOnlyColumn("MODO", "Modo", 100),
                              readOnlyColumn("CODIGO_ENTIDADE_DEST", "Destinatário", 90), readOnlyColumn("NOME_DEST", "Nome", 200),
                              readOnlyColumn("VALOR_TOTAL", "Valor", 90), id});
  cxGridNFSeDBTb->setMultiSelect(true);
  cxGridNFSeDBTb->setDataSource(&DS_NFSe);
  layout->addWidget(cxGridNFSeDBTb);
}

void TF_eDoc::Q_NFSeAfterOpen(zorda::data::DataSet&) {
  if (auto* f = Q_NFSe.findField(QStringLiteral("VALOR_TOTAL")))
    f->setDisplayFormat(QStringLiteral("#,0.00"));
}

bool TF_eDoc::abaNFSeAtiva() const { return TabSheetNFSe->TabVisible() && PageControl1->ActivePage() == TabSheetNFSe; }

// Despite its name, the argument is not an invoice id but the key under which the caller has
// listed the ids with InsereClausulaIn; it is bound to CHAVE. The launcher at the end shows the
// order: list the ids under key 30, then call this with 30. The call blocks until the form closes.
void TF_eDoc::gerenciarNFSe(int id_nota_fiscal) {
  for (TTabSheet* t : {TabSheetMDFe, TabSheetCTe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetViagem, TabSheetNFe})
    t->setTabVisible(false);
  TabSheetNFSe->setTabVisible(true);
  PageControl1->setActivePage(TabSheetNFSe);
  btnExportaRomaneioExcel->setVisible(false);
  btnComprovante->setVisible(false);
  Q_NFSe.close();
  Q_NFSe.paramByName(QStringLiteral("CHAVE")).setAsFloat(id_nota_fiscal);
  Q_NFSe.open();
  Panel4->setVisible(true);
  // After the form closes the mode box offers "Normal" alone: NFS-e have no contingency.
  struct Fim {
    TF_eDoc* f;
    ~Fim() {
      // Signals are held back so that refilling the box does not trigger the handlers for a change
      // of mode. Being in a destructor, this also runs on the early return for an empty list and
      // when an exception leaves the method.
      const QSignalBlocker bloqueio(f->comboModo);
      f->comboModo->setItems({QStringLiteral("Normal")});
      f->comboModo->setItemIndex(0);
    }
  } fim{this};
  if (Q_NFSe.isEmpty()) {
    MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  Q_NFSe.first();
  abreParametros();
  configurarConexao();
  VerificaVencimentoCertificado(QStringLiteral("nfse"));
  carregarMotivosContingencia();
  // A missing parameter row counts as not using NF-e, which leads to the reduced screen.
  const bool utilizaNFe =
      !Q_ParametrosVenda.isEmpty() && Q_ParametrosVenda.fieldByName(QStringLiteral("UTILIZA_NFE")).asInteger() == 1;
  if (!utilizaNFe) {
    Panel1->setVisible(false);
    Pnl_Impressao->setVisible(true);
    // The form shrinks by the height of the hidden panel: a Panel1 of 100 pixels gives a height of
    // 507.
    resize(width(), 607 - Panel1->height());
    btnFormulario->setEnabled(false);
  } else {
    Panel1->setVisible(true);
    Pnl_Impressao->setVisible(false);
    resize(width(), 600);
  }
  ShowModal();
}

// Rebuilds the shared selection from the ticks. Key 1 is emptied first so that ids of an earlier
// selection do not remain, and the query is closed and reopened to take up the new ids. The
// reference returned is the member itself, so the next call replaces what an earlier caller still
// holds.
zorda::data::Query& TF_eDoc::selecionarNFSe() {
  LimpaClausulaIn(1);
  for (int row = 0; row < cxGridNFSeDBTb->rowCount(); ++row)
    if (cxGridNFSeDBTb->rowValue(row, QStringLiteral("SEL")).toInt() == 1)
      InsereClausulaIn(1, cxGridNFSeDBTb->rowValue(row, QStringLiteral("ID_NOTA_FISCAL")).toDouble());
  Q_NFeSelecionada.close();
  Q_NFeSelecionada.open();
  return Q_NFeSelecionada;
}

void TF_eDoc::prepararStatusNFSe() {
  // The button's enabled state doubles as a marker that the screen is already prepared: the first
  // call disables it and later ones return here, until something enables it again.
  if (!btnAtualizaStatus->isEnabled())
    return;
  btnAtualizaStatus->setEnabled(false);
  lblAmbiente->setText(QStringLiteral("Produção"));
  {
    // The mode is set without signals, so that the change is not taken for a choice by the user.
    const QSignalBlocker bloqueio(comboModo);
    if (comboModo->Items().isEmpty())
      comboModo->setItems({QStringLiteral("Normal")});
    comboModo->setItemIndex(0);
  }
  comboModo->setEnabled(false);
  GroupBoxMotivoContingencia->setVisible(false);
  lblSefaz->setText(QStringLiteral("-"));
  lblScan->setText(QStringLiteral("-"));
  TimerAtualizaStatus->setEnabled(false);
}

// ---------------------------------------------------------------- document text

QString TF_eDoc::dadosImpressaoNFSe(double id) {
  // Builds the invoice data for printing as one text of name=value pairs separated by "|". A note
  // without titles gives a null text, which gerarNFSe tests for.
  auto q = zorda::framework::novaQuery(sql::titulosNFSe());
  q->paramByName(QStringLiteral("ID")).setAsFloat(id);
  q->open();
  if (q->isEmpty())
    return QString();
  QString maior, vencimento, endereco;
  zorda::data::Currency soma;
  int titulos = 0;
  for (q->first(); !q->eof(); q->next()) {
    ++titulos;
    const QString numero = q->fieldByName(QStringLiteral("NUMERO_TITULO")).asString();
    // The numbers are compared as text, character by character: of "1001/1" and "1001/2" the
    // second is kept. The null test lets the first row in whatever its number.
    if (maior.isNull() || numero > maior)
      maior = numero;
    soma += q->fieldByName(QStringLiteral("VALOR")).asCurrency();
    // Overwritten by each row, which does no harm because the date is used further down only when
    // there is a single title.
    vencimento = q->fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    // The first title that yields an address settles it, with the billing address preferred to the
    // general one; later titles are then not consulted.
    if (endereco.isEmpty()) {
      endereco = q->fieldByName(QStringLiteral("ENDERECO_COBRANCA")).asString();
      if (endereco.isEmpty())
        endereco = q->fieldByName(QStringLiteral("ENDERECO")).asString();
    }
  }
  // Rounded before both uses, so that the figure and the amount in words agree: a sum of 100.125
  // becomes 100.13 in each.
  soma = soma.rounded(2, zorda::data::Currency::Rounding::HalfUp);
  auto extenso = zorda::framework::novaQuery(QStringLiteral("SELECT ZORDA.EXTENSO(:VALOR) AS EXTENSO FROM DUAL"));
  extenso->paramByName(QStringLiteral("VALOR")).setAsFloat(soma.toDouble());
  extenso->open();
  // Two titles of 50.00 give ValorTotalLiquido=100.00 and DataVencimentoFatura=Parcelado; a single
  // one gives its own due date instead.
  return QStringLiteral("NumeroFatura=") + maior + QStringLiteral("|ValorTotalLiquido=") + soma.format(QStringLiteral("0.00"), QLatin1Char('.')) +
         QStringLiteral("|DataVencimentoFatura=") + (titulos == 1 ? vencimento : QStringLiteral("Parcelado")) +
         QStringLiteral("|PrestacaoServ=xxxxx") + QStringLiteral("|ValorExtenso=") +
         extenso->fieldByName(QStringLiteral("EXTENSO")).asString().trimmed() + QStringLiteral("|EndCobranca=") + endereco;
}

// Without a configured printer no IMPRESSORA line is written at all, rather than one with an empty
// value.
void TF_eDoc::adicionarImpressoraNFSe(QStringList& lista) {
  const QString impressora = impressoraEdocNota();
  if (!impressora.isEmpty())
    lista << QStringLiteral("IMPRESSORA=") + impressora;
}

void TF_eDoc::gerarNFSe(TNFe& rNFe) {
  QStringList& lista = rNFe.NFe;
  // Starts from an empty list, so calling this again for the same note does not double its text.
  // The layout depends on the city of the note's own company: Birigui gets its own tags, title
  // blocks and service blocks, other cities the standard pattern.
  lista.clear();
  const double id = rNFe.id_nota;
  auto cidade = zorda::framework::novaQuery(QStringLiteral(
      "SELECT UPPER(E.CIDADE) AS CIDADE FROM ZORDA_NFE.NOTA_FISCAL N, ZORDA_FIS.EMPRESA E"
      " WHERE N.ID_NOTA_FISCAL = :ID AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"));
  cidade->paramByName(QStringLiteral("ID")).setAsFloat(id);
  cidade->open();
  // The query has already put the city in upper case, so an exact comparison is enough after
  // trimming. A note whose company is not found falls to the standard pattern.
  const bool birigui = !cidade->isEmpty() && cidade->fieldByName(QStringLiteral("CIDADE")).asString().trimmed() == QLatin1String("BIRIGUI");
  QString dados = dadosImpressaoNFSe(id);
  // Oracle reads an empty string as null; the single blank keeps the parameter non-null for the
  // standard pattern's query.
  if (dados.isEmpty() && !birigui)
    dados = QStringLiteral(" ");

  lista << QStringLiteral("INCLUIRRPS");
  auto tags = zorda::framework::novaQuery(birigui ? sql::tagsNFSeBirigui() : sql::tagsNFSe());
  tags->paramByName(QStringLiteral("ID")).setAsFloat(id);
  tags->paramByName(QStringLiteral("DADOS_IMPRESSAO")).setAsString(dados);
  tags->open();
  for (tags->first(); !tags->eof(); tags->next())
    adicionarTags(lista, *tags);
  adicionarImpressoraNFSe(lista);
  // The e-mail lines sit inside the RPS block in the standard pattern, but come last, after the
  // service blocks, in the layout of Birigui. The call therefore appears twice and runs once per
  // note.
  if (!birigui)
    adicionarEmailNFSe(lista, id);
  lista << QStringLiteral("SALVARRPS");

  if (birigui) {
    auto faturas = zorda::framework::novaQuery(sql::titulosNFSe());
    faturas->paramByName(QStringLiteral("ID")).setAsFloat(id);
    faturas->open();
    // Title blocks are written for payment in parts: two titles give two INCLUIRFATURA blocks, a
    // single title gives none.
    if (faturas->recordCount() > 1) {
      // Dates and amounts are written with the format settings of the query's connection, not with
      // the fixed formats used in dadosImpressaoNFSe.
      const auto& formato = *faturas->connection()->settings();
      for (faturas->first(); !faturas->eof(); faturas->next()) {
        lista << QStringLiteral("INCLUIRFATURA")
              << QStringLiteral("NumFatura=") + faturas->fieldByName(QStringLiteral("NUMERO_TITULO")).asString()
              << QStringLiteral("VencimentoFatura=") +
                     formato.dateToText(faturas->fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime())
              << QStringLiteral("ValorFatura=") + formato.floatToText(faturas->fieldByName(QStringLiteral("VALOR")).asFloat())
              << QStringLiteral("SALVARFATURA");
      }
    }
    auto itens = zorda::framework::novaQuery(sql::itensNFSeBirigui());
    itens->paramByName(QStringLiteral("ID")).setAsFloat(id);
    itens->open();
    for (itens->first(); !itens->eof(); itens->next()) {
      // One block per service row, each closed before the next is opened.
      lista << QStringLiteral("INCLUIRSERVICO");
      adicionarTags(lista, *itens);
      lista << QStringLiteral("SALVARSERVICO");
    }
    adicionarEmailNFSe(lista, id);
  }

  // The text sent is kept on the note; a failure to keep it does not stop the send.
  try {
    auto grava = zorda::framework::novaQuery(QStringLiteral(
        "BEGIN UPDATE ZORDA_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :TX2 WHERE ID_NOTA_FISCAL = :ID; COMMIT; END;"));
    // What is kept is this note's own text, joined with CR LF; the batch heading that
    // enviarLoteNFSe puts before the notes is not part of it. The block commits by itself, so the
    // text stays stored even when the send fails later.
    grava->paramByName(QStringLiteral("TX2")).setAsString(lista.join(QStringLiteral("\r\n")));
    grava->paramByName(QStringLiteral("ID")).setAsFloat(id);
    grava->execSql();
  } catch (const std::exception&) {
  }
}

// ---------------------------------------------------------------- send

void TF_eDoc::enviarNFSeFacade(zorda::data::Query& selecao) {
  if (!verificaSelecaoOperacao(QStringLiteral("E")))
    return;
  // The screen is prepared before the progress text is cleared and the batch is built; an empty
  // selection leaves the labels and the mode as they are.
  if (!selecao.isEmpty())
    prepararStatusNFSe();
  try {
    RichProgresso->Clear();
    enviarLoteNFSe(selecao);
    exibirLog(QString(), clBlack);
    // Reached even when single answers failed, because enviarLoteNFSe catches those itself. An
    // error while the batch is being built or posted skips this step.
    gerenciarBoletosAposEnvio(selecao);
    remarcarNotas(selecao);
  } catch (const std::exception& e) {
    // A silent abort means the operation was given up without an error to show: nothing is logged,
    // but the notes are marked again as on the other paths.
    if (isSilentAbort(std::current_exception())) {
      remarcarNotas(selecao);
      return;
    }
    exibirLog(exceptionText(e), clRed);
    remarcarNotas(selecao);
  }
}

QString TF_eDoc::cnpjEmpresaNFSe() { return Q_Parametros.fieldByName(QStringLiteral("CNPJ")).asString(); }

QString TF_eDoc::consultarNFSePorHandle(const QString& handle) {
  // The handle is text that came from the peer, so it is percent-encoded before it joins the
  // address.
  return requisitarGet(QStringLiteral("/ManagerAPIWeb/nfse/consulta?") + kCamposConsulta +
                       QStringLiteral("&visao=TspdNFSe&Filtro=handle=") + codifica(handle));
}

QString TF_eDoc::consultarNFSePorIntegracao(double id) {
  // The integration id is the note's own id, written through a 64-bit integer. Formatting the
  // double directly would turn 1234567 into "1.23457e+06", which matches no note.
  return requisitarGet(QStringLiteral("/ManagerAPIWeb/nfse/consulta?") + kCamposConsulta +
                       QStringLiteral("&visao=TspdNFSe&Filtro=idintegracao=") + QString::number(qint64(id)));
}

QString TF_eDoc::consultarNFSePorRPS(const QString& numero, const QString& serie) {
  // The "+" signs are encoded blanks that separate the conditions of the filter. Encoding the
  // values keeps them apart from this syntax: a series "A&1" travels as "A%261" and does not start
  // a new parameter.
  return requisitarGet(QStringLiteral("/ManagerAPIWeb/nfse/consulta?") + kCamposConsulta +
                       QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=") + codifica(cnpjEmpresaNFSe()) +
                       QStringLiteral("+and+nrps=") + codifica(numero) + QStringLiteral("+and+serie=") + codifica(serie));
}

QString TF_eDoc::consultarNFSeExistente(const QString& linha) {
  QString numero, serie;
  // The result of the parse is not tested here, so the caller must already know that the line
  // names an existing RPS, as enviarLoteNFSe does. Otherwise the query would run without a proper
  // number and series.
  lerRPSExistente(linha, numero, serie);
  return consultarNFSePorRPS(numero, serie);
}

bool TF_eDoc::nfseEncontrada(const QString& retorno) { return nfseEncontradaNoRetorno(retorno); }

QString TF_eDoc::exibirChaveNFSe(const QString& handle, const QString& ultimoNumero) {
  // The RPS the middleware holds under this handle; the last note's number when it names none.
  QString rps;
  try {
    const QString retorno = consultarNFSePorHandle(handle);
    // The check that does not throw is used because this look-up merely supplies a starting value:
    // with an error answer or no match, rps stays empty and the last number takes its place.
    if (!validaExceptionSemRetornarExcecao(retorno) && nfseEncontrada(retorno))
      rps = lerLinhaNFSe(retorno, delimitador_).nrps.trimmed();
  } catch (const std::exception&) {
  }
  if (rps.isEmpty())
    rps = ultimoNumero;
  F_eDocSetaChaveNFSe = zorda::ui::create<TF_eDocSetaChaveNFSe>(this);
  // Frees the dialog and resets the global pointer. It is called both after a normal close and
  // before an exception is passed on, so the pointer never outlives the form.
  const auto libera = [] {
    if (F_eDocSetaChaveNFSe) {
      F_eDocSetaChaveNFSe->Free();
      F_eDocSetaChaveNFSe = nullptr;
    }
  };
  try {
    F_eDocSetaChaveNFSe->edNFSe->setText(rps);
    F_eDocSetaChaveNFSe->ShowModal();
  } catch (...) {
    libera();
    throw;
  }
  libera();
  return rps;
}

// Joins all selected notes into a single text, posts it once and then works through the answer
// line by line. An exception while building or posting leaves the method for enviarNFSeFacade; one
// raised by an answer line is handled inside the loop.
void TF_eDoc::enviarLoteNFSe(zorda::data::Query& selecao) {
  exibirLog(QStringLiteral("Montando lote de envio NFSe..."), clBlack);
  const QString cidade = Q_Parametros.fieldByName(QStringLiteral("CIDADE")).asString();
  QStringList texto{QStringLiteral("formato=tx2")};
  // The heading names the standard pattern except for Birigui. gerarNFSe chooses the layout by its
  // own test on the city of the note's company, so a change to one test has to be carried to the
  // other.
  if (cidade.toUpper() != QLatin1String("BIRIGUI"))
    texto << QStringLiteral("padrao=TecnoNFSe");
  texto << QStringLiteral("nomecidade=") + cidade;
  QString ultimoNumero;
  for (selecao.first(); !selecao.eof(); selecao.next()) {
    const double id = selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
    // Marked as in processing before the post, so that a note whose answer is lost keeps that
    // situation until it is resolved.
    setarNFeProcessamento(id);
    atualizarNumeracaoLista(selecao, id);
    TNFe nfse;
    nfse.id_nota = int(id);
    gerarNFSe(nfse);
    texto << nfse.NFe;
    // Read after atualizarNumeracaoLista has run, so the log shows the number as the list then has
    // it. After the loop it holds the last note's number, which the key dialog falls back on.
    ultimoNumero = selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
    exibirLog(QStringLiteral("NFSe ") + ultimoNumero + QStringLiteral(" adicionada ao lote."), clBlack);
  }
  exibirLog(QStringLiteral("Enviando Lote...aguardando retorno..."), clBlack);
  const QString retorno = enviarArquivoTX2(QStringLiteral("/ManagerAPIWeb/nfse/envia"), texto);

  // CR LF comes first in the pattern so that it counts as one break: "a\r\nb" gives two lines.
  // Taken as two breaks it would leave a blank line between them.
  static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
  for (const QString& recebida : retorno.split(quebra)) {
    try {
      // A copy, because each branch below replaces the line received with the fuller answer of a
      // query.
      QString linha = recebida;
      QString numero, serie;
      // An RPS the manager already holds is not resolved again: its current state is queried by
      // number and series and then applied like any other answer.
      if (lerRPSExistente(linha, numero, serie)) {
        linha = consultarNFSeExistente(linha);
      } else {
        const QString handle = handleLinhaNFSe(linha, delimitador_);
        // A line without a handle ends the reading, and the lines after it are not looked at.
        if (handle.isEmpty())
          break;
        validaException(linha);
        // The dialog is modal, so the resolve request below waits until the user closes it.
        exibirChaveNFSe(handle, ultimoNumero);
        validaException(requisitarPost(QStringLiteral("/ManagerAPIWeb/nfse/resolve"),
                                       {QStringLiteral("NomeCidade=BiriguiSP"), QStringLiteral("Handle=") + codifica(handle)}));
        linha = consultarNFSePorHandle(handle);
      }
      // The queried answer is checked before it is interpreted, so an error text never reaches the
      // database as a situation.
      validaException(linha);
      const TRetornoManager r = interpretarRetornoNFSe(linha);
      atualizarSituacaoNFSe(r);
      exibirRetorno(r, QStringLiteral("NFS-e"));
    } catch (const std::exception& e) {
      // The loop runs over the lines of the answer and not over the selection, so marking the
      // notes again here does not disturb it and the next line is still handled.
      exibirLog(exceptionText(e), clRed);
      remarcarNotas(selecao);
    }
  }
}

// ---------------------------------------------------------------- answers

TRetornoManager TF_eDoc::interpretarRetornoNFSe(const QString& retorno) {
  // Turns one answer line into the structure shared by the document types. The raw line is kept
  // beside it, since the situation's original word is needed again after the mapping.
  const TLinhaNFSe l = lerLinhaNFSe(retorno, delimitador_);
  TRetornoManager r;
  r.protocolo = l.protocolo;
  r.chaveAcesso = l.idintegracao;
  r.descricaoRetorno = l.motivo;
  r.situacao = l.situacao;
  r.eMailEnviado = l.envemail;
  r.destinatariosEmail = l.email;
  r.dataCancelamento = l.dtCancelamento;
  r.dataAutorizacao = l.dtAutorizacao;
  r.numero_documento = l.nrps;
  r.serie_documento = l.serie;
  r.protocoloCancelamento = l.nprotcanc;
  mapearSituacaoRetorno(r);
  r.descricaoSituacao = r.situacao;
  bool ok = false;
  // An integration id that is not a number leaves id_documento as it was created; resolverNFSe
  // fills in the note's id when it finds 0 there.
  const qint64 id = l.idintegracao.trimmed().toLongLong(&ok);
  if (ok)
    r.id_documento = double(id);
  // Taken from the raw line because r.situacao may have changed in the mapping. "Registrada"
  // becomes "REGISTRADA" and then "D", which makes atualizarSituacaoNFSe discard the RPS and
  // reopen the note.
  const QString palavra = l.situacao.trimmed().toUpper();
  // The word stays as the situation's description: the log line names what the city hall said.
  if (palavra == QLatin1String("REGISTRADA") || palavra == QLatin1String("PENDENTE"))
    r.situacao = QStringLiteral("D");
  // The log then has something to show even when the city hall sends no reason.
  if (r.descricaoRetorno.isEmpty())
    r.descricaoRetorno = r.descricaoSituacao;
  return r;
}

void TF_eDoc::setarNFSeAutorizada(const TRetornoManager& r) {
  // The city hall's date, with or without its time; the server's moment when it gives none.
  QDateTime data = QDateTime::fromString(r.dataAutorizacao.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  // "05/03/2024 14:30:00" is taken by the first attempt; "05/03/2024" fails there and becomes
  // midnight of that day. Any other text stays invalid and ends as null below.
  if (!data.isValid())
    data = QDateTime(QDate::fromString(r.dataAutorizacao.trimmed(), QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
  // Both updates and the commit form one block, so the invoice and its outgoing note change
  // together. The outgoing note moves to 'I' when its situation is 'G' or null; in any other it is
  // left alone.
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "BEGIN UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A',"
      " DATA_AUTORIZACAO = NVL(TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss'), SYSDATE), NUMERO_PROTOCOLO = :PROTOCOLO"
      " WHERE ID_NOTA_FISCAL = :ID_NOTA;"
      " UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE ID_NOTA_FISCAL = :ID_NOTA AND NVL(SITUACAO, 'G') = 'G';"
      " COMMIT; END;"));
  q->paramByName(QStringLiteral("ID_NOTA")).setAsFloat(r.id_documento);
  auto& d = q->paramByName(QStringLiteral("DATA"));
  // The text is written in the same order that TO_DATE expects. A cleared parameter makes NVL fall
  // through to SYSDATE.
  if (data.isValid())
    d.setAsString(data.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
  else
    d.clear();
  q->paramByName(QStringLiteral("PROTOCOLO")).setAsString(r.protocolo.trimmed());
  try {
    q->execSql();
  } catch (const std::exception& e) {
    // Thrown again with the failed step in front, since the callers log nothing but the
    // exception's text.
    throw Error(QStringLiteral("Problemas ao setar a NFSe para Autorizada\r") + exceptionText(e));
  }
}

// Writes to the database according to the letter set by interpretarRetornoNFSe. A letter outside
// A, G, C, P and D changes nothing, and the answer is then merely shown by the caller.
void TF_eDoc::atualizarSituacaoNFSe(const TRetornoManager& r) {
  const QString& s = r.situacao;
  if (s == QLatin1String("A")) {
    setarNFSeAutorizada(r);
  } else if (s == QLatin1String("G")) {
    setarNFeDenegada(r.id_documento);
  } else if (s == QLatin1String("C")) {
    setarSituacaoNFeCancelada(r.id_documento, r.chaveAcesso, r.protocoloCancelamento, r.dataCancelamento);
  } else if (s == QLatin1String("P")) {
    setarNFeProcessamento(r.id_documento);
  } else if (s == QLatin1String("D")) {
    // The discard comes first: if it throws, the note does not go back to typing while the manager
    // may still hold its RPS.
    descartarNFSe(r.id_documento);
    setarNFeDigitacao(r.id_documento);
  }
}

QString TF_eDoc::buscarHandleNFSe(double id) {
  const QString cnpj = cnpjEmpresaNFSe();
  const QString integracao = QString::number(qint64(id));
  // The request asks for one record and for the handle field alone, so the whole answer, once
  // trimmed, is the handle. A note that is not found raises an error instead of returning an empty
  // handle.
  const QString retorno = requisitarGet(
      QStringLiteral("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=") + codifica(cnpj) +
      QStringLiteral("+and+idintegracao=") + integracao);
  if (!nfseEncontrada(retorno))
    throw Error(QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ ") + cnpj + QStringLiteral("Código Integração: ") +
                integracao);
  return retorno.trimmed();
}

void TF_eDoc::descartarNFSe(double id) {
  try {
    // The discard works by handle, so a note unknown to the manager fails already here, and that
    // error gets the same prefix as a refused request.
    const QString handle = buscarHandleNFSe(id);
    validaException(requisitarPost(QStringLiteral("/ManagerAPIWeb/nfse/descarta"),
                                   {QStringLiteral("NomeCidade=") + codifica(QStringLiteral("Birigui")),
                                    QStringLiteral("handle=") + codifica(handle)}));
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!") + exceptionText(e));
  }
}

// ---------------------------------------------------------------- resolve

void TF_eDoc::resolverNFSeFacade(zorda::data::Query& selecao) {
  if (!verificaSelecaoOperacao(QStringLiteral("R")))
    return;
  if (!selecao.isEmpty())
    prepararStatusNFSe();
  RichProgresso->Clear();
  // No try is needed around this for a single note's failure: resolverNFSe catches those one by
  // one.
  resolverNFSe(selecao);
  exibirLog(QString(), clBlack);
  remarcarNotas(selecao);
}

void TF_eDoc::resolverNFSe(zorda::data::Query& selecao) {
  exibirLog(QStringLiteral("Resolvendo..."), clBlack);
  // The selection is walked by its ids: a re-marking after a failure reopens the lists.
  std::vector<std::tuple<double, QString, QString>> notas;
  for (selecao.first(); !selecao.eof(); selecao.next())
    notas.emplace_back(selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat(),
                       selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(),
                       selecao.fieldByName(QStringLiteral("SERIE")).asString());
  for (const auto& [id, numero, serie] : notas) {
    // The try sits inside the loop so that one note's error is logged and the next note is still
    // queried.
    try {
      exibirLog(QStringLiteral("NFSe ") + numero, clBlack);
      exibirLog(QStringLiteral("Consultando primeira tentativa..."), clBlack);
      QString retorno = consultarNFSePorIntegracao(id);
      validaException(retorno);
      // An integration id without a match is not an error yet: the RPS may still be known by its
      // number and series.
      if (!nfseEncontrada(retorno)) {
        exibirLog(QStringLiteral("  NFSe não localizada..."), clBlack);
        exibirLog(QStringLiteral("Consultando segunda tentativa......"), clBlack);
        retorno = consultarNFSePorRPS(numero, serie);
        validaException(retorno);
      }
      // Tests the answer of whichever attempt came last, so both ways of finding the note share
      // the steps below.
      if (nfseEncontrada(retorno)) {
        exibirLog(QStringLiteral("Resolvendo NFSe..."), clBlack);
        TRetornoManager r = interpretarRetornoNFSe(retorno);
        // An RPS found by number and series may carry no integration id: the answer is this note's.
        if (r.id_documento == 0)
          r.id_documento = id;
        atualizarSituacaoNFSe(r);
        exibirRetorno(r, QStringLiteral("NFS-e"));
      } else {
        // Unknown by id as well as by number and series, the note goes back to typing so that it
        // can be sent again.
        setarNFeDigitacao(id);
        exibirLog(QStringLiteral("  NFSe não localizada, envie-a novamente..."), clBlack);
      }
    } catch (const std::exception& e) {
      exibirLog(exceptionText(e), clRed);
      remarcarNotas(selecao);
    }
  }
}

// ---------------------------------------------------------------- e-mail

void TF_eDoc::verificaSelecaoReenviarEmailNFSe(zorda::data::Query& q) {
  // Lets the resend go on only when all selected notes are authorised or cancelled: a single other
  // note stops the whole operation, and the message lists the refused numbers, as in "12,15".
  QStringList recusadas;
  int linhas = 0;
  for (q.first(); !q.eof(); q.next()) {
    ++linhas;
    const QString s = q.fieldByName(QStringLiteral("SITUACAO")).asString();
    if (!s.startsWith(u'A') && !s.startsWith(u'C'))
      recusadas << q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
  }
  if (!recusadas.isEmpty()) {
    MessageDlg(QStringLiteral("Para a(s) NFSe(s) ") + recusadas.join(u',') +
                   QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
                                  "NFSes Autorizadas ou Canceladas! "),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // Abort leaves by an exception, so the confirmation in gerenciaReenvioemailsNFSe is not
    // reached after a refusal.
    Abort();
  }
  if (linhas == 0) {
    MessageDlg(QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
}

void TF_eDoc::gerenciaReenvioemailsNFSe(zorda::data::Query& q) {
  verificaSelecaoReenviarEmailNFSe(q);
  // Asked after the selection has been checked; any answer but yes leaves the progress text as it
  // was.
  if (MessageDlg(QStringLiteral("Deseja reenviar o email da NFS-e?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  RichProgresso->Clear();
  gerenciaEnvioemailsNFSe(q);
}

void TF_eDoc::gerenciaEnvioemailsNFSe(zorda::data::Query& q) {
  // The buttons are off while the mails go out, which keeps a second operation from starting on
  // the same shared selection.
  habilitarBotoes(false, false);
  try {
    for (q.first(); !q.eof(); q.next())
      enviarEmailNFSe(q.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat(), q.fieldByName(QStringLiteral("NOME_DEST")).asString(),
                      q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(),
                      q.fieldByName(QStringLiteral("ID_ENTIDADE_DEST")).asFloat());
  } catch (...) {
    // enviarEmailNFSe handles its own standard exceptions, so this serves mainly for errors in
    // walking the selection. Without it the buttons would stay disabled.
    habilitarBotoes(true, false);
    throw;
  }
  habilitarBotoes(true, false);
}

void TF_eDoc::enviarEmailNFSe(double id, const QString& nome, const QString& numero, double entidade) {
  try {
    const QString assunto = QStringLiteral("Envio de Nota de Serviço Eletronica - ") + numero;
    const QString texto = QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") + numero;
    exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
    exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
    // DISTINCT keeps an address registered twice from receiving the same mail twice.
    auto q = zorda::framework::novaQuery(QStringLiteral(
        "SELECT DISTINCT EMAIL FROM ZORDA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ID AND TIPO_MAIL = 'FA' ORDER BY EMAIL"));
    q->paramByName(QStringLiteral("ID")).setAsFloat(entidade);
    q->open();
    QStringList enderecos;
    for (q->first(); !q->eof(); q->next()) {
      // The request is made of lines with one name=value pair each, so the address is brought to
      // one line and trimmed; what is then empty is left out.
      const QString e = zorda::framework::TextoEmLinha(q->fieldByName(QStringLiteral("EMAIL")).asString()).trimmed();
      if (!e.isEmpty())
        enderecos << e;
    }
    // Leaving here spares the manager a query for the handle when there is nobody to write to.
    if (enderecos.isEmpty()) {
      exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + nome + QStringLiteral(", nota :") + numero,
                clRed);
      return;
    }
    // Looked up once and used for all addresses of the note.
    const QString handle = buscarHandleNFSe(id);
    for (const QString& endereco : enderecos) {
      // The handle goes in as it is, without codifica, because the whole text is encoded once
      // below. Encoding it here too would turn each "%" into "%25".
      const QStringList linhas{QStringLiteral("EmailTomador=") + endereco, QStringLiteral("Handle=") + handle,
                               QStringLiteral("CNPJ=") + cnpjEmpresaNFSe(),
                               QStringLiteral("NomeCidade=") + Q_Parametros.fieldByName(QStringLiteral("CIDADE")).asString(),
                               QStringLiteral("Assunto=") + assunto, QStringLiteral("Texto=") + texto};
      // The whole name=value text, line breaks included, in the form encoding: one line to post.
      const QStringList campos{
          QString::fromLatin1(zorda::net::formUrlEncodeText(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")))};
      exibirLog(QStringLiteral("Enviando email..."), clBlack);
      const QString retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/nfse/email"), campos);
      exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
      validaException(retorno);
      // The "OK," mark is taken out for the log: "OK,enviado" for note 15 starts the message with
      // "enviado! Nota: 15".
      QString resposta = retorno;
      resposta.replace(QStringLiteral("OK,"), QString());
      exibirLog(resposta + QStringLiteral("! Nota: ") + numero + QStringLiteral(" ! Destinatário :") + nome, clGreen);
    }
  } catch (const std::exception& e) {
    // The error stops here: this note's remaining addresses are skipped, but
    // gerenciaEnvioemailsNFSe goes on to the next note.
    habilitarBotoes(true, false);
    exibirLog(exceptionText(e), clRed);
  }
}

// ---------------------------------------------------------------- demo launcher

namespace {
// The key under which the launcher lists the invoices, as an outside caller does before the entry.
constexpr int kChaveLauncher = 30;

const zorda::ui::ScreenRegistration registroNFSe(
    {QStringLiteral("TF_eDoc_NFSe"), {QStringLiteral("ID_NOTA_FISCAL")}, {QStringLiteral("96001,96002")},
     [](const QStringList& k) {
       // Emptied before the ids go in, so that nothing left under this key joins the list. The
       // text "96001,96002" then adds two ids.
       LimpaClausulaIn(kChaveLauncher);
       for (const QString& id : k[0].split(u',', Qt::SkipEmptyParts))
         InsereClausulaIn(kChaveLauncher, zorda::ui::screenKeyNumber(id.trimmed()));
       F_eDoc = zorda::ui::create<TF_eDoc>(TApplication::current());
       TF_eDoc* f = F_eDoc;
       // The guard cleans up however the form is left, also when the entry throws. The global
       // pointer is reset before the form is freed, so it does not point to a destroyed object.
       struct Libera {
         TF_eDoc* f;
         ~Libera() {
           F_eDoc = nullptr;
           f->Free();
           // An exception leaving a destructor would end the program, so a failure to empty the
           // key is swallowed.
           try {
             LimpaClausulaIn(kChaveLauncher);
           } catch (...) {
           }
         }
       } libera{f};
       f->gerenciarNFSe(kChaveLauncher);
     }});
}  // namespace

}  // namespace zorda::edoc
