// The manager's "Observações": the selection checks and the remarks query opened on the first
// selected document before TF_eDocObservacao is shown.

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocObservacao.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/messages.h"

namespace zorda::edoc {

using namespace zorda::ui;

namespace {

// One query serves four kinds of document, told apart by TIPO. A null key matches no row, so
// binding ID_CTE = 42 and leaving the other two null can return just the 'ct' row. The first
// SELECT names the columns, and its CASTs give a numeric type to the keys that later branches fill
// with NULL.
const char* const kObservacoes =
    "SELECT 'ne' AS TIPO, N.OBSERVACOES_ADICIONAIS AS OBSERVACOES, N.ID_NOTA_FISCAL, CAST(NULL AS NUMBER) AS ID_CTE,\n"
    "       CAST(NULL AS NUMBER) AS ID_MDFE\n"
    "  FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    "UNION ALL\n"
    "SELECT 'ns', S.OBSERVACOES_CORPO, S.ID_NOTA_FISCAL, NULL, NULL\n"
    "  FROM ZORDA_MAT.NOTA_SAIDA S WHERE S.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    "UNION ALL\n"
    "SELECT 'ct', C.OBSERVACOES_GERAIS, NULL, C.ID_CTE, NULL\n"
    "  FROM ZORDA_FIS.CTE C WHERE C.ID_CTE = :ID_CTE\n"
    "UNION ALL\n"
    "SELECT 'mdf', M.INFORMACAO_COMPLEMENTAR, NULL, NULL, M.ID_MDFE\n"
    "  FROM ZORDA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE";

// Ends in Abort(), so it does not return to its caller; the selection checks below rely on that to
// stop the action.
void aviso(const QString& texto) {
  MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  Abort();
}

}  // namespace

// Callers pass one key and leave the other two as empty QVariants. The SQL and the cached updates
// are set on the first call, while the text is still empty; later calls just rebind and reopen.
void TF_eDoc::abrirObservacoes(const QVariant& id_nota_fiscal, const QVariant& id_cte, const QVariant& id_mdfe) {
  Q_Observacoes.close();
  if (Q_Observacoes.sql().text().isEmpty()) {
    Q_Observacoes.name = QStringLiteral("Q_Observacoes");
    Q_Observacoes.sql().setText(QString::fromUtf8(kObservacoes));
    // The memo's edits stay in the cache: the dialog's writers store them.
    Q_Observacoes.setCachedUpdates(true);
  }
  const auto chave = [this](const char* nome, const QVariant& valor) {
    zorda::data::Param& p = Q_Observacoes.paramByName(QString::fromLatin1(nome));
    if (valor.isValid() && !valor.isNull())
      p.setAsFloat(valor.toDouble());
    else {
      // The type is set as well, so that a null key is still bound as a number.
      p.setDataType(zorda::data::FieldType::Float);
      p.clear();
    }
  };
  chave("ID_NOTA_FISCAL", id_nota_fiscal);
  chave("ID_CTE", id_cte);
  chave("ID_MDFE", id_mdfe);
  Q_Observacoes.open();
}

void TF_eDoc::exibirObservacoes() {
  F_eDocObservacao = zorda::ui::create<TF_eDocObservacao>(this, this);
  // Runs after a normal close and after an exception, so the form is freed and its shared pointer
  // nulled either way.
  const auto libera = [] {
    if (F_eDocObservacao) {
      F_eDocObservacao->Free();
      F_eDocObservacao = nullptr;
    }
  };
  try {
    F_eDocObservacao->ShowModal();
  } catch (...) {
    libera();
    throw;
  }
  libera();
}

void TF_eDoc::btnObservacoesRomaneioClick(TComponent*) { observacoes(); }

void TF_eDoc::btnObservacoesCompraGadoClick(TComponent*) { observacoes(); }

void TF_eDoc::observacoes() {
  verificaSelecaoObservacoes(selecionarNFe());
  zorda::data::Query& selecao = selecionarNFe();
  // The check left the cursor at the end, so it is rewound; the remarks opened are those of the
  // first selected note.
  selecao.first();
  abrirObservacoes(selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).value(), QVariant(), QVariant());
  exibirObservacoes();
}

// A cancelled note counts in both tallies: a lone "C" gives 1 and 1 and passes, while a lone "A"
// gives 1 and 0 and is refused.
void TF_eDoc::verificaSelecaoObservacoes(zorda::data::Query& q) {
  int linhas = 0, naoDigitacao = 0, canceladas = 0;
  for (q.first(); !q.eof(); q.next()) {
    ++linhas;
    const QString situacao = q.fieldByName(QStringLiteral("SITUACAO")).asString();
    if (situacao != QLatin1String("D"))
      ++naoDigitacao;
    if (situacao == QLatin1String("C"))
      ++canceladas;
  }
  if (linhas == 0)
    aviso(QStringLiteral("Selecione uma nota para prosseguir!"));
  if (naoDigitacao > 0 && canceladas == 0)
    aviso(QString::fromUtf8("Somente é permitido alterar observações de notas fiscais em digitaçao!"));
}

void TF_eDoc::btnObservacoesViagemClick(TComponent*) {
  verificaSelecaoObservacoesCTe(selecionarCTe());
  zorda::data::Query& selecao = selecionarCTe();
  selecao.first();
  abrirObservacoes(QVariant(), selecao.fieldByName(QStringLiteral("ID_CTE")).value(), QVariant());
  exibirObservacoes();
}

// Here the first row outside "D" aborts, cancelled documents included.
void TF_eDoc::verificaSelecaoObservacoesCTe(zorda::data::Query& q) {
  if (q.isEmpty())
    aviso(QStringLiteral("Selecione um conhecimento para prosseguir!"));
  for (q.first(); !q.eof(); q.next())
    if (q.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("D"))
      aviso(QString::fromUtf8("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"));
}

}  // namespace zorda::edoc
