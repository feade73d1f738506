// TF_eDocImpressaoDocumentos: the companion documents of the selected CT-e.

#include "edoc/U_eDocImpressaoDocumentos.h"

#include "edoc/U_eDoc.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/officedocument.h"
#include "platform/ui/messages.h"

#include <QVBoxLayout>

namespace zorda::edoc {

using namespace zorda::ui;
using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;

// One row per CT-e of key 16 and kind of companion document. The user's document groups are compared
// by equality with the trimmed user name.
const char* const kSqlDocumentosCTe =
    "SELECT * FROM ("
    " SELECT M.ID_MODELO_DOCUMENTO, 'CO' AS TIPO, M.NOME_ARQUIVO || '-' || C.ID_CTE AS NOME_ARQUIVO, M.MODELO,"
    "        M.TIPO AS TIPO_DOCUMENTO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO"
    "   FROM ZORDA_FIS.CTE C, ZORDA_VEN.PARAMETROS VP, ZORDA.MODELO_DOCUMENTO M"
    "  WHERE C.ID_CTE IN (SELECT CL.NUMERO FROM ZORDA.CLAUSULA_IN CL WHERE CL.CHAVE = 16)"
    "    AND C.TIPO_CTE IN (0, 3)"
    "    AND VP.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND M.ID_MODELO_DOCUMENTO = VP.ID_MODELO_DOCUMENTO_CONTRATO"
    "    AND EXISTS (SELECT 1 FROM ZORDA_FIS.CTE_VIAGEM_PEDIDO VPD, ZORDA_FIS.CTE_VIAGEM V"
    "                 WHERE VPD.ID_CTE = C.ID_CTE AND V.ID_CTE_VIAGEM = VPD.ID_CTE_VIAGEM AND NVL(V.SUBCONTRATACAO,0) = 1)"
    "    AND EXISTS (SELECT 1 FROM ZORDA.GRUPO_DOCUMENTO_PASTA PASTA, ZORDA.GRUPO_DOCUMENTO_USUARIO GRUPO"
    "                 WHERE PASTA.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA"
    "                   AND GRUPO.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO AND GRUPO.USUARIO = TRIM(USER))"
    "    AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.ENTIDADE EN, ZORDA_FIS.EMPRESA EM"
    "                     WHERE EN.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE AND EN.CPF_CNPJ = EM.CGC)"
    " UNION ALL"
    " SELECT M.ID_MODELO_DOCUMENTO, 'DE', M.NOME_ARQUIVO || '-' || C.ID_CTE, M.MODELO, M.TIPO, C.ID_CTE, C.SITUACAO,"
    "        C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO"
    "   FROM ZORDA_FIS.CTE C, ZORDA_VEN.DOCUMENTOS_TRANSPORTADORA DT, ZORDA.MODELO_DOCUMENTO M"
    "  WHERE C.ID_CTE IN (SELECT CL.NUMERO FROM ZORDA.CLAUSULA_IN CL WHERE CL.CHAVE = 16)"
    "    AND C.TIPO_CTE IN (0, 3)"
    "    AND DT.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    "    AND DT.ID_ENTIDADE = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE,"
    "                                2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE)"
    "    AND M.ID_MODELO_DOCUMENTO = DT.ID_MODELO_DOCUMENTO"
    "    AND NOT EXISTS (SELECT 1 FROM ZORDA_FIS.CTE S WHERE S.ID_CTE_SUBSTITUIDO = C.ID_CTE)"
    "    AND EXISTS (SELECT 1 FROM ZORDA.GRUPO_DOCUMENTO_PASTA PASTA, ZORDA.GRUPO_DOCUMENTO_USUARIO GRUPO"
    "                 WHERE PASTA.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA"
    "                   AND GRUPO.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO AND GRUPO.USUARIO = TRIM(USER))"
    " UNION ALL"
    " SELECT 0, 'CA', NULL, NULL, NULL, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO"
    "   FROM ZORDA_FIS.CTE C"
    "  WHERE C.ID_CTE IN (SELECT CL.NUMERO FROM ZORDA.CLAUSULA_IN CL WHERE CL.CHAVE = 16)"
    "    AND C.TIPO_CTE IN (0, 3)"
    "    AND EXISTS (SELECT 1 FROM ZORDA_FIS.CTE_CARTA_FRETE CF WHERE CF.ID_CTE = C.ID_CTE)"
    "    AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.ENTIDADE EN, ZORDA_FIS.EMPRESA EM"
    "                     WHERE EN.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE AND EN.CPF_CNPJ = EM.CGC)"
    " UNION ALL"
    " SELECT 0, 'AB', NULL, NULL, NULL, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO"
    "   FROM ZORDA_FIS.CTE C, ZORDA_FIS.CTE_VIAGEM_PEDIDO VPD, ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO AB"
    "  WHERE C.ID_CTE IN (SELECT CL.NUMERO FROM ZORDA.CLAUSULA_IN CL WHERE CL.CHAVE = 16)"
    "    AND VPD.ID_CTE = C.ID_CTE AND AB.ID_CTE_VIAGEM = VPD.ID_CTE_VIAGEM"
    ") ORDER BY ID_CTE, TIPO";

// Builds the four check boxes and prepares ppQ_Reports without opening it. The SQL names no CT-e
// itself: it reads them from the rows of key 16, so whoever shows this form must have filled that
// key first. Printing and previewing share one handler, B_VisualizaClick.
TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(TComponent* owner)
    : TF_Print_Form5(owner, QStringLiteral("F_eDocImpressaoDocumentos")) {
  setCaption(QString::fromUtf8("Impressão de Documentos"));
  auto* layout = new QVBoxLayout(ClientArea);
  chkContrato = new TCheckBox(this, ClientArea, QStringLiteral("chkContrato"), QString::fromUtf8("Contrato Prestação Serviço"));
  chkDeclaracao = new TCheckBox(this, ClientArea, QStringLiteral("chkDeclaracao"), QString::fromUtf8("Declaração"));
  chkCartaFrete = new TCheckBox(this, ClientArea, QStringLiteral("chkCartaFrete"), QStringLiteral("Carta Frete"));
  chkAbastecimento = new TCheckBox(this, ClientArea, QStringLiteral("chkAbastecimento"), QStringLiteral("Abastecimento Viagem"));
  for (TCheckBox* c : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) layout->addWidget(c);
  // The query created here serves only to hand over its connection; ppQ_Reports gets its own text
  // on the next line.
  ppQ_Reports.setConnection(framework::novaQuery()->connection());
  ppQ_Reports.sql().setText(QString::fromUtf8(kSqlDocumentosCTe));
  // B_Imprime goes straight to the preview handler, which tells the two buttons apart by Sender.
  B_Imprime->OnClick = bindHandler<TF_eDocImpressaoDocumentos>(this, &TF_eDocImpressaoDocumentos::B_VisualizaClick);
  DiretorioTemp = diretorioTemporario();
}

// Drops the report before the components, because relatorio binds the report to pipelines that
// componentes_ owns.
TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() {
  CurrentReport.reset();
  componentes_.destruir();
}

void TF_eDocImpressaoDocumentos::FormCreate(TComponent* Sender) {
  TF_Print_Form5::FormCreate(Sender);
  DiretorioTemp = diretorioTemporario();
}

// Offers just the kinds of document that exist for the current CT-e. With rows DE, DE and CA, for
// instance, Declaração and Carta Frete end up enabled and ticked, while the other two boxes stay
// grey and cannot be chosen.
void TF_eDocImpressaoDocumentos::FormShow(TComponent* Sender) {
  TF_Print_Form5::FormShow(Sender);
  // Closing first forces a new read, so a form shown a second time follows the present content of
  // key 16 and not the rows of the earlier show.
  ppQ_Reports.close();
  ppQ_Reports.open();
  // The scan below only switches boxes on, so all four must start from off.
  for (TCheckBox* c : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) {
    c->setEnabled(false);
    c->setChecked(false);
  }
  for (ppQ_Reports.first(); !ppQ_Reports.eof(); ppQ_Reports.next()) {
    const QString tipo = ppQ_Reports.fieldByName(QStringLiteral("TIPO")).asString();
    // The codes are the constants of the four branches of kSqlDocumentosCTe. A branch added there
    // needs a box here, since an unknown code gives nullptr and is passed over.
    TCheckBox* c = tipo == QLatin1String("CO")   ? chkContrato
                   : tipo == QLatin1String("DE") ? chkDeclaracao
                   : tipo == QLatin1String("CA") ? chkCartaFrete
                   : tipo == QLatin1String("AB") ? chkAbastecimento
                                                 : nullptr;
    if (c) {
      c->setEnabled(true);
      c->setChecked(true);
    }
  }
  // Kept for documentoOffice, which refuses to fill a template when the value is NENHUM.
  Software = verificarSoftwareInstalado();
}

// Sender is passed on unchanged, as it alone decides between printer and preview.
void TF_eDocImpressaoDocumentos::B_ImprimeClick(TComponent* Sender) { B_VisualizaClick(Sender); }

// Works in stages: check the ticks, check the status of the CT-e, run the templates row by row,
// then call the manager for freight letters and fuel orders. Both checks come before any output,
// so a refusal leaves nothing half printed.
void TF_eDocImpressaoDocumentos::B_VisualizaClick(TComponent* Sender) {
  // Any Sender other than B_Visualiza, a null one included, means print.
  const bool imprimir = Sender != B_Visualiza;
  if (!chkContrato->Checked() && !chkDeclaracao->Checked() && !chkCartaFrete->Checked() && !chkAbastecimento->Checked()) {
    MessageDlg(QString::fromUtf8("É Necessário Informar um Tipo de Documento!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  // Normally still open from FormShow, so the run uses the same rows that set the boxes.
  if (!ppQ_Reports.isActive()) ppQ_Reports.open();
  for (ppQ_Reports.first(); !ppQ_Reports.eof(); ppQ_Reports.next()) {
    // Tests every row, including those of kinds that are not ticked. A CT-e with FORMA_EMISSAO 1
    // must have SITUACAO "A"; with any other FORMA_EMISSAO the status is not looked at. One
    // offending CT-e stops the whole batch.
    if (ppQ_Reports.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A") &&
        ppQ_Reports.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() == 1) {
      MessageDlg(QStringLiteral("O CT-e ") + ppQ_Reports.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString() +
                     QString::fromUtf8(" Não esta com situação Autorizada! Por favor Verifique."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  // The list describes one run only, so the names of the previous run go before documentoOffice
  // appends new ones.
  DocOpenOffice.clear();
  if (chkContrato->Checked() || chkDeclaracao->Checked()) {
    cont = 0;
    QString tipoDocumento;
    for (ppQ_Reports.first(); !ppQ_Reports.eof(); ppQ_Reports.next()) {
      const QString tipo = ppQ_Reports.fieldByName(QStringLiteral("TIPO")).asString();
      // CA and AB rows carry no template (ID 0 and a null MODELO), so they never enter this
      // branch; the manager handles them after the loop.
      if (!((tipo == QLatin1String("CO") && chkContrato->Checked()) || (tipo == QLatin1String("DE") && chkDeclaracao->Checked())))
        continue;
      try {
        // Key 17 is emptied before each insert so that it holds one CT-e at a time. For rows of
        // CT-e 101 and then 102, the second template run would otherwise find both numbers there.
        LimpaClausulaIn(17);
        InsereClausulaIn(17, ppQ_Reports.fieldByName(QStringLiteral("ID_CTE")).asInteger());
        ++cont;
        tipoDocumento = ppQ_Reports.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString();
      } catch (const std::exception&) {
        MessageBox(QString::fromUtf8(kProblemasModelo), QString::fromUtf8(kTituloAdvertencia), MB_ICONERROR);
      }
      // TIPO_DOCUMENTO "R" marks a template for the report engine; any other value is treated as
      // an office document.
      if (tipoDocumento == QLatin1String("R"))
        relatorio(imprimir);
      else
        documentoOffice(imprimir);
      // Releases the queries of this template before the next row builds its own set.
      componentes_.destruir();
    }
  }
  // The cast gives null when the owner is not the manager. That matters only for the two kinds
  // below, since contract and declaration need nothing from it.
  auto* manager = dynamic_cast<TF_eDoc*>(Owner());
  if (chkCartaFrete->Checked()) {
    if (!manager) throw Error(QStringLiteral("A carta frete é impressa pelo Gerenciador e-Doc."));
    manager->imprimeCartaFrete(imprimir);
  }
  if (chkAbastecimento->Checked()) {
    if (!manager) throw Error(QStringLiteral("O abastecimento da viagem é impresso pelo Gerenciador e-Doc."));
    // The manager fills key 5 from its own CT-e selection for this report and does not look at key
    // 16.
    manager->previewAbastecimentoViagem(imprimir);
  }
  MessageBox(QString::fromUtf8("Processo Concluído!"), QString::fromUtf8(kTituloAviso), MB_ICONINFORMATION);
}

// Fills the office template of the current ppQ_Reports row from the template's single main query,
// then opens or prints the copies. Problems are shown to the user and end only this document, so
// the caller's loop goes on to the next row.
void TF_eDocImpressaoDocumentos::documentoOffice(bool imprimir) {
  if (Software == QLatin1String("NENHUM")) {
    MessageBox(QString::fromUtf8("Não existe nenhum Software necessário para visualizar o documento!\n"
                                 "Verifique a instalação do Microsoft Office ou OpenOffice"),
               QString::fromUtf8(kTituloAdvertencia), MB_ICONERROR);
    return;
  }
  const double idModelo = ppQ_Reports.fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).asFloat();
  // Declared outside the try because the copies are opened or printed after it, beyond the reach
  // of its handlers.
  QStringList copias;
  try {
    componentes_.destruir();
    componentes_.criar(idModelo, false, true);
    const QList<ComponenteModelo*> principais = componentes_.principais();
    // A template without top-level query has nothing to fill here.
    if (principais.isEmpty()) return;
    // The filling is driven by one query, so a second main query would leave it unclear which rows
    // to use. The exception goes to the first handler below, which shows its text.
    if (principais.size() > 1)
      throw ErroModeloDocumento(QString::fromUtf8(kProblemasModelo) + QStringLiteral("\nO modelo tem mais de uma consulta principal."));
    zorda::data::Query* principal = principais.first()->query.get();
    // Reopened so that the rows are read after the caller has put the current CT-e under key 17.
    principal->close();
    principal->open();
    // No rows means no document: the method returns without a file and without a message.
    if (principal->isEmpty()) return;
    // The SQL has already added the CT-e to the name: a template "Contrato" gives "Contrato-812"
    // for CT-e 812, which keeps the files of different CT-e apart. The folder is joined as it is,
    // so DiretorioTemp has to end with a separator.
    const QString arquivo = DiretorioTemp + ppQ_Reports.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString();
    // Every row reopens the file as the same document: the last row's copy is the one kept.
    copias = preencherDocumentoOffice(arquivo, ppQ_Reports.fieldByName(QStringLiteral("MODELO")).asBytes(), principal, false);
  } catch (const ErroModeloDocumento& e) {
    // A template error brings its own explanation; other exceptions get the general message of the
    // next handler.
    MessageBox(e.texto(), QString::fromUtf8(kTituloAdvertencia), MB_ICONWARNING);
    return;
  } catch (const std::exception&) {
    MessageBox(QString::fromUtf8("Não foi possível acessar o modelo do OpenOffice.\n"
                                 "Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!"),
               QString::fromUtf8(kTituloAdvertencia), MB_ICONWARNING);
    return;
  }
  DocOpenOffice << copias;
  if (!imprimir) {
    for (const QString& c : copias) zorda::printing::DesktopLauncher::instance().open(c);
    return;
  }
  // No print dialog here: the current printer, one copy.
  imprimirCopiasOffice(copias, PrintDialog1->Choice.printerName, 1);
}

// Loads the report template of the current row, ties it to its data and prints or previews it.
// Nothing is caught here, so an error leaves the click handler and ends the run, unlike in
// documentoOffice.
void TF_eDocImpressaoDocumentos::relatorio(bool imprimir) {
  // The old report goes first, since it may still refer to the components about to be replaced.
  CurrentReport.reset();
  const double idModelo = ppQ_Reports.fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).asFloat();
  auto q = framework::novaQuery(QStringLiteral("SELECT DESCRICAO, MODELO FROM ZORDA.MODELO_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = :ID"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(idModelo);
  q->open();
  // The order matters: the components must exist before the report is loaded with them, and they
  // are opened and bound to the report before anything is drawn.
  componentes_.criar(idModelo, true, true);
  CurrentReport = carregarRelatorioModelo(q->fieldByName(QStringLiteral("MODELO")).asBytes(),
                                          q->fieldByName(QStringLiteral("DESCRICAO")).asString(), componentes_);
  componentes_.abrir();
  zorda::printing::bindPipelines(*CurrentReport, componentes_.pipelines());
  if (imprimir)
    CurrentReport->print();
  else
    Preview(this, *CurrentReport);
}

}  // namespace zorda::edoc
