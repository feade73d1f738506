/*
 * Builds the small editor for one share of an agent's commission split, working directly on the
 * Q_Criterio data set of the agent form and not on a query of its own. Leaving a code field reads
 * the matching key and description from the database and writes them into the same row. A
 * beforePost handler placed on that shared data set refuses a payee without a supplier row, and
 * the destructor takes it off again. The agent form must exist before this editor is created.
 */
#include "entities/salesagent/U_CriterioPagamentoComissao.h"

#include "entities/salesagent/U_Entidade2_Representante.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/query.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_CriterioPagamentoComissao> F_CriterioPagamentoComissao;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TF_CriterioPagamentoComissao::TF_CriterioPagamentoComissao(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_CriterioPagamentoComissao")) {
  setCaption(t("Critério Pagamento Comissão"));
  resize(560, 200);
  auto& f = *F_Entidade2_Representante;
  DataSet& ds = f.Q_Criterio;
  auto* g = new QGridLayout(ClientArea);
  int linha = 0;
  const auto edit = [&](const char* nome, const char* coluna, bool leitura) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(&f.DS_Criterio);
    e->setDataField(QLatin1String(coluna));
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  // A code field: a second-series lookup (word search, the first column), its exit filling the rest.
  const auto codigo = [&](const char* rotulo, const char* nome, const char* coluna, const char* botao, const char* descricao,
                          const char* pesquisa, std::function<void(const QVariant&)> preenche) {
    TDBEdit* e = edit(nome, coluna, false);
    auto* b = new TSpeedButton(this, ClientArea, QLatin1String(botao), QStringLiteral("..."));
    g->addWidget(new TLabel(this, ClientArea, QString(), t(rotulo)), linha, 0);
    g->addWidget(e, linha, 1);
    g->addWidget(b, linha, 2);
    // The row counter moves on only here, so label, code, button and description share one grid
    // row. The description edit is named after the code column: CODIGO_ESPECIE gives
    // txtCODIGO_ESPECIE.
    g->addWidget(edit((QByteArray("txt") + coluna).constData(), descricao, true), linha++, 3);
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &ds;
    c.CampoCodigo = QLatin1String(coluna);
    c.Edit = e;
    c.Botao = b;
    c.Sql = t(pesquisa);
    c.Dialogo = TCampoCodigo::TDialogo::Pesquisa5;
    c.ResultField = 1;
    c.DefaultField = 2;
    // Stored beyond the constructor, so it holds only what outlives it: the agent form's data set,
    // a pointer to a string literal and a copy of preenche. Capturing linha or edit by reference
    // would dangle.
    c.Saida = [&ds, coluna, preenche] {
      const QVariant v = ds.fieldByName(QLatin1String(coluna)).value();
      if (v.isNull() || v.toString().trimmed().isEmpty())
        return;
      preenche(v);
    };
    c.Liga();
    return std::pair{e, b};
  };
  const auto poe = [&ds](const char* coluna, const QVariant& v) {
    if (ds.state() != DataSetState::Edit && ds.state() != DataSetState::Insert)
      ds.edit();
    ds.fieldByName(QLatin1String(coluna)).setValue(v);
  };
  std::tie(edtEspecie, sbEspecie) = codigo(
      "Espécie Título", "edtEspecie", "CODIGO_ESPECIE", "sbEspecie", "DESCRICAO",
      "SELECT CODIGO_ESPECIE \"Código Espécie\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.ESPECIE_TITULO", [poe](const QVariant& v) {
        const auto valor = [&v](const char* campo) {
          return RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QLatin1String(campo), QStringLiteral("CODIGO_ESPECIE"),
                              QString(), v);
        };
        // The typed code is not what is stored: UPD_Criterio in the agent form writes
        // SEQUENCIAL_ESPECIE_TITULO. Without this line a changed code would leave the row on the
        // former species.
        poe("SEQUENCIAL_ESPECIE_TITULO", valor("SEQUENCIAL_ESPECIE_TITULO"));
        poe("DESCRICAO", valor("DESCRICAO"));
      });
  std::tie(edtEntidade, sbEntidade) = codigo(
      "Entidade", "edtEntidade", "CODIGO_ENTIDADE", "sbEntidade", "NOME",
      "SELECT CODIGO_ENTIDADE \"Código Entidade\", NOME \"Razão Social\" FROM ZORDA_VEN.ENTIDADE", [poe](const QVariant& v) {
        const auto valor = [&v](const char* campo) {
          return RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE"), QLatin1String(campo), QStringLiteral("CODIGO_ENTIDADE"), QString(), v);
        };
        // This key is both what the save writes and what beforePost looks up among the suppliers.
        poe("ID_ENTIDADE", valor("ID_ENTIDADE"));
        poe("NOME", valor("NOME"));
      });
  edtPercentual = edit("edtPercentual", "PERCENTUAL_PAGAMENTO", false);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("% Pagamento")), linha, 0);
  g->addWidget(edtPercentual, linha++, 1);
  std::tie(edtEmpresa, sbEmpresa) = codigo(
      "Empresa", "edtEmpresa", "CODIGO_EMPRESA", "sbEmpresa", "EMPRESA",
      "SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_FIS.EMPRESA", [poe](const QVariant& v) {
        poe("EMPRESA", RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                                    QString(), v));
      });
  FirstTabField = edtEspecie;
  // The payee is paid as a supplier; nothing else of the share is checked here.
  ds.beforePost = [](DataSet& d) {
    zorda::data::Query q(&DataModule_Library->Database1);
    q.sql().setText(QStringLiteral("SELECT 1 FROM ZORDA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID"));
    q.paramByName(QStringLiteral("ID")).setValue(d.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    q.open();
    if (q.isEmpty()) {
      MessageDlg(t("Entidade não cadastrada como Fornecedor!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      Abort();
    }
  };
}

TF_CriterioPagamentoComissao::~TF_CriterioPagamentoComissao() {
  // The data set belongs to the agent form and lives on after this editor, so the check has to be
  // removed by hand. The test covers an agent form whose global was already reset.
  if (F_Entidade2_Representante)
    F_Entidade2_Representante->Q_Criterio.beforePost = nullptr;
  if (F_CriterioPagamentoComissao == this)
    F_CriterioPagamentoComissao = nullptr;
}

}  // namespace zorda::entities
