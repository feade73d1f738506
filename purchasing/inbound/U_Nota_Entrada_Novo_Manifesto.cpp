// The received-document queue's recipient-manifest events and the manifest history of both pages of
// the inbound list, and the export of stored XML the queue page opens.
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/U_HistoricoManifesto.h"
#include "purchasing/inbound/U_Nota_Entrada_ExportarXml.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"
#include "purchasing/inbound/U_Notas_Destinadas_Mde.h"

#include <QApplication>
#include <QProgressBar>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;

namespace {

const QColor kVermelho(255, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kAzul(0, 0, 255);
const QColor kPreto(0, 0, 0);

// Largest batch btnManifestacaoClick accepts. Its message spells out the 50 as plain text, so the
// two have to change together.
constexpr int kMaximoChaves = 50;
// Entries of the event list: the NF-e's two that carry a justification, and the two CT-e events.
constexpr int kDesconhecimento = 2;
// These values are positions in TF_Notas_Destinadas_Mde::eventos(). EnviaManifestacao compares
// them with indexOf on that list, so reordering the list would attach the justification to the
// wrong events.
constexpr int kOperacaoNaoRealizada = 3;
constexpr int kDesacordo = 4;
constexpr int kCancelamentoDesacordo = 5;

// The block commits by itself, so nothing the caller does later can roll a sent event back, and
// the commit covers whatever else is pending in the same database session.
constexpr const char* kManifesto =
    "BEGIN zorda_fis.pkg_mde.manifesto_mde_individual(pv_manifesto_tipo => :PV_MANIFESTO_TIPO,"
    " pv_tipo_consulta => :PV_TIPO_CONSULTA, pv_chave => :PV_CHAVE, pv_codigo_empresa => :PV_CODIGO_EMPRESA,"
    " pv_justificativa => :PV_JUSTIFICATIVA); COMMIT; END;";
// The highest history id of the key is taken as the answer to the latest send, so this must run
// after the block above for that same key.
constexpr const char* kRetornoManifesto =
    "SELECT /*PRG #1753*/ WEBSERVICE_RETORNO FROM ZORDA_NFE.HISTORICO_MANIFESTO WHERE ID_HISTORICO_MANIFESTO ="
    " (SELECT MAX(H.ID_HISTORICO_MANIFESTO) FROM ZORDA_NFE.HISTORICO_MANIFESTO H WHERE H.CHAVE_ACESSO = :CHAVE)";

// Qt keeps override cursors on a stack. Pairing push and pop in one object restores the pointer on
// every exit, exceptions included.
struct CursorEspera {
  CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

// Takes over the form: it is freed whether ShowModal returns or throws, so the caller must not
// touch f afterwards.
template <class F>
void mostraELibera(F* f) {
  try {
    f->ShowModal();
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
}

}  // namespace

// Gathers the ticked keys, picks the events the dialog may offer and sends only when it closes
// with mrOk. Until the dialog is shown, each early exit has to free it by hand.
void TF_Nota_Entrada_Novo::btnManifestacaoClick(TComponent*) {
  if (!Q_ImportaXML.isActive() || Q_ImportaXML.isEmpty())
    return;
  QStringList chaves;
  QString especie, referencia;
  bool temReferencia = false, misturada = false;
  // Walks the rows of the view by index, so the current record of Q_ImportaXML is not moved by the
  // scan.
  for (int r = 0; r < view_ImportaXML->rowCount(); ++r) {
    if (view_ImportaXML->rowValue(r, QStringLiteral("check")).toInt() != 1)
      continue;
    chaves << view_ImportaXML->rowValue(r, QStringLiteral("CHAVE")).toString();
    especie = view_ImportaXML->rowValue(r, QStringLiteral("ESPECIE")).toString().trimmed().toUpper();
    if (especie != QLatin1String("CTE"))
      continue;
    // Rows before the first described one are not compared.
    const QString descricao = view_ImportaXML->rowValue(r, QStringLiteral("MDEDESCRICAO")).toString().toUpper();
    if (!temReferencia) {
      if (!descricao.isEmpty()) {
        referencia = descricao;
        temReferencia = true;
      }
      continue;
    }
    // Only "DESACORDO" against anything else counts as a mix. With the reference "DESACORDO", a
    // later row with an empty description sets misturada; with any other reference that same row
    // does not.
    const bool desacordo = descricao == QLatin1String("DESACORDO");
    const bool referenciaDesacordo = referencia == QLatin1String("DESACORDO");
    if (desacordo != referenciaDesacordo)
      misturada = true;
  }
  if (chaves.isEmpty()) {
    AdicionaResultado(QStringLiteral("Nenhuma nota foi selecionada para Manifestar!"), kVermelho);
    return;
  }
  ConfiguraConexaoEDoc();
  auto* dialogo = zorda::ui::create<TF_Notas_Destinadas_Mde>(this);
  try {
    // Without an open parameter row the time zone box keeps the content the dialog was created
    // with.
    if (Q_ParametrosEDoc.isActive() && !Q_ParametrosEDoc.isEmpty())
      dialogo->EditFuso->setText(Q_ParametrosEDoc.fieldByName(QStringLiteral("FUSO_HORARIO")).asString());
    dialogo->MemoChaves->setLines(chaves);
    MemoResultado->Clear();
    // An empty selection has already returned above, so in practice this stops the batch of 51
    // keys or more, before the dialog is shown.
    if (chaves.size() < 1 || chaves.size() > kMaximoChaves) {
      AdicionaResultado(QStringLiteral("Selecione no mímino 1 chave e no máximo 50 chaves."), kVermelho);
      dialogo->Free();
      return;
    }
    if (especie == QLatin1String("CTE")) {
      if (misturada) {
        AdicionaResultado(QStringLiteral("As chaves selecionadas estão com situação MDe Diferentes. Por favor verifique!"), kVermelho);
        dialogo->Free();
        return;
      }
      // Keys already in "DESACORDO" can only have it cancelled, and the rest can only register it.
      // When no ticked row had a description, referencia is empty and the result is kDesacordo.
      dialogo->fixaEvento(referencia == QLatin1String("DESACORDO") ? kCancelamentoDesacordo : kDesacordo);
    } else {
      dialogo->ofereceNFe();
    }
  } catch (...) {
    dialogo->Free();
    throw;
  }
  // Holds a reference to the member itself, so dialogoMde_ returns to null on every way out and
  // the guard at the top of EnviaManifestacao works again.
  struct Aberto {
    TF_Notas_Destinadas_Mde*& d;
    ~Aberto() { d = nullptr; }
  } aberto{dialogoMde_};
  dialogoMde_ = dialogo;
  try {
    // The send happens after the dialog closes but before it is freed, because EnviaManifestacao
    // reads the keys, the event and the justification from its controls.
    if (dialogo->ShowModal() == mrOk)
      EnviaManifestacao(especie);
  } catch (...) {
    dialogo->Free();
    throw;
  }
  dialogo->Free();
}

// Sends the keys one by one and reports each answer in MemoResultado. The keys come from the
// dialog's memo, not from the grid, and blank lines are skipped.
void TF_Nota_Entrada_Novo::EnviaManifestacao(const QString& especie) {
  if (!dialogoMde_)
    return;
  CursorEspera cursor;
  MemoResultado->Clear();
  ConfiguraConexaoEDoc();
  const QStringList linhas = dialogoMde_->MemoChaves->Lines();
  // Hides the bar even when a database call throws in the middle of the batch.
  struct Barra {
    QProgressBar* b;
    ~Barra() { b->setVisible(false); }
  } barra{ProgressBar1};
  ProgressBar1->setMinimum(0);
  // The loop sets the zero-based index, so three lines give a range of 0 to 2 and the last key
  // fills the bar. One line gives 0 to 0, which Qt draws as a busy indicator.
  ProgressBar1->setMaximum(std::max(0, int(linhas.size()) - 1));
  ProgressBar1->setValue(0);
  ProgressBar1->setVisible(true);
  const bool cte = especie.toUpper() == QLatin1String("CTE");
  // Text that is not in the list gives -1, which equals neither justification constant.
  const int escolhido = int(TF_Notas_Destinadas_Mde::eventos().indexOf(dialogoMde_->ComboEvento->Text()));
  const QString codigo = dialogoMde_->codigoEscolhido();
  // A CT-e event carries the text whatever the choice; an NF-e event carries it for two entries
  // only, and otherwise anything typed in the memo is dropped.
  const QString justificativa =
      cte || escolhido == kDesconhecimento || escolhido == kOperacaoNaoRealizada ? dialogoMde_->MemoJustificativa->Text() : QString();
  for (int i = 0; i < int(linhas.size()); ++i) {
    const QString chave = linhas[i].trimmed();
    if (chave.isEmpty())
      continue;
    ProgressBar1->setValue(i);
    if (!cte) {
      AdicionaResultado(QStringLiteral("Chave: ") + chave, kPreto);
      AdicionaResultado(QStringLiteral("Enviando MDe a Sefaz..."), kAzul);
    }
    // Each key is its own committed block: a later failure leaves the keys before it sent.
    auto bloco = novaQuery(QString::fromLatin1(kManifesto));
    bloco->paramByName(QStringLiteral("PV_MANIFESTO_TIPO")).setAsString(codigo);
    bloco->paramByName(QStringLiteral("PV_TIPO_CONSULTA")).setAsString(cte ? QStringLiteral("CTE") : QStringLiteral("NFE"));
    bloco->paramByName(QStringLiteral("PV_CHAVE")).setAsString(chave);
    bloco->paramByName(QStringLiteral("PV_CODIGO_EMPRESA")).setAsInteger(int(codigoEmpresaSelecionada()));
    bloco->paramByName(QStringLiteral("PV_JUSTIFICATIVA")).setAsString(justificativa);
    bloco->execSql();
    auto q = novaQuery(QString::fromLatin1(kRetornoManifesto));
    q->paramByName(QStringLiteral("CHAVE")).setAsString(chave);
    q->open();
    // With no history row the text is empty, matches none of the tests below, and the key gets no
    // result line.
    const QString retorno = q->isEmpty() ? QString() : q->field(0).asString();
    // The tests are independent and case-sensitive, so one answer may print several lines.
    // "AUTORIZADA" counts as success only when e_delimitador or a comma follows it directly.
    if (retorno.contains(QStringLiteral("AUTORIZADA") + e_delimitador) || retorno.contains(QLatin1String("AUTORIZADA,")))
      AdicionaResultado(QStringLiteral("Operação executada com sucesso!"), kVerde);
    if (retorno.contains(QLatin1String("Duplicidade de evento")))
      AdicionaResultado(QStringLiteral("Essa operação já foi executada!"), kVerde);
    if (retorno.contains(QLatin1String("REJEITADA")))
      AdicionaResultado(retorno, kVermelho);
    if (retorno.contains(QLatin1String("EXCEPTION")))
      AdicionaResultado(retorno, kVermelho);
  }
}

// Shared by both pages; sincronizar decides nothing but whether B_Grava is visible. The local
// catch covers the loading, since mostraELibera takes charge of the form only from ShowModal on.
void TF_Nota_Entrada_Novo::abreHistoricoManifesto(const QString& chave, bool sincronizar) {
  auto* historico = zorda::ui::create<TF_HistoricoManifesto>(this);
  try {
    historico->B_Grava->setVisible(sincronizar);
    historico->abre(chave);
  } catch (...) {
    historico->Free();
    throw;
  }
  mostraELibera(historico);
}

void TF_Nota_Entrada_Novo::view_ImportaXMLMdeDescricaoPropertiesButtonClick(TComponent*) {
  if (!Q_ImportaXML.isActive() || Q_ImportaXML.isEmpty())
    return;
  abreHistoricoManifesto(Q_ImportaXML.fieldByName(QStringLiteral("CHAVE")).asString(), false);
}

void TF_Nota_Entrada_Novo::view_NotasEntradaULTIMO_EVENTOPropertiesButtonClick(TComponent*) {
  if (!Q_Nota_Entrada.isActive() || Q_Nota_Entrada.isEmpty())
    return;
  abreHistoricoManifesto(Q_Nota_Entrada.fieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).asString(), true);
}

void TF_Nota_Entrada_Novo::btnExportarXmlClick(TComponent*) {
  auto* exportar = zorda::ui::create<TF_Nota_Entrada_ExportarXml>(this);
  try {
    // Today comes from the database server, so a wrong workstation clock does not shift the
    // period. Both dates and the company are set before AtualizaDados runs.
    const QDate hoje = RetornaDataServidor().date();
    exportar->DataInicial->setDate(hoje);
    exportar->DataFinal->setDate(hoje);
    exportar->empresaLista = codigoEmpresaSelecionada();
    exportar->AtualizaDados();
    exportar->defineCores(cores_);
  } catch (...) {
    exportar->Free();
    throw;
  }
  mostraELibera(exportar);
}

}  // namespace zorda::purchasing::inbound
