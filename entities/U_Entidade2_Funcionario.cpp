/*
 * Edits the employee records of one entity, held in the master form's qryEntidade, and saves each
 * through a cached query whose SQL is built from column lists. FormCreate opens the rows, then
 * FormShow decides which pages and controls are usable and puts an existing row into edit. Saving
 * runs from GravaDados to a post: the before-post handler checks the row and resolves shown codes
 * into ids, the after-post handler applies and commits it. A refusal ends in a silent abort, so
 * the code after it relies on not being reached. F_Entidade2_Detalhe has to exist with its query
 * open, because names, address and ids are read from it.
 */
#include "entities/U_Entidade2_Funcionario.h"

#include "entities/ControlesDados.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "entities/U_Entidade_Rotinas.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <algorithm>
#include <QGridLayout>
#include <QPalette>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

// The current instance of the form. The factory registered below sets it once the form is created;
// the destructor and FormDestroy clear it.
LibraryGlobal<TF_Entidade2_Funcionario> F_Entidade2_Funcionario;

namespace {

// Turns a UTF-8 literal into a QString. Captions and messages with accents go through here, since
// reading their bytes as Latin-1 would show two wrong characters for each accented letter.
QString t(const char* s) { return QString::fromUtf8(s); }

// The employee row with the descriptions of its codes. Registries come by LEFT JOIN so that a
// missing code doesn't hide the employee, while the company is an inner join and must exist. A 0
// in CODIGO_RE or CODIGO_EMPRESA turns that filter off, because DECODE then compares the column
// with itself. Oracle sorts nulls first in descending order, so a row without a dismissal comes
// before the dismissed ones, and those follow from the latest to the earliest.
const char* const kFuncionario =
    "SELECT /*PRG #4375*/ F.*,\n"
    "       E.CEP, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE, E.E_MAIL, E.FONE, E.UF, E.RG_INSCRICAO, E.CPF_CNPJ,\n"
    "       E.DATA_NASCIMENTO NASCIMENTO_ENTIDADE,\n"
    "       CONTA.CONTA NUMERO_CONTA, CONTA.DESCRICAO DESCRICAO_CONTA,\n"
    "       EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
    "       FU.DESCRICAO DESCRICAO_FUNCAO,\n"
    "       OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,\n"
    "       NA.CODIGO_NACIONALIDADE, NA.DESCRICAO DESCRICAO_NACIONALIDADE,\n"
    "       NP.CODIGO_NACIONALIDADE CODIGO_NACIONALIDADE_PAI, NP.DESCRICAO DESCRICAO_NACIONALIDADE_PAI,\n"
    "       NM.CODIGO_NACIONALIDADE CODIGO_NACIONALIDADE_MAE, NM.DESCRICAO DESCRICAO_NACIONALIDADE_MAE,\n"
    "       CR.CODIGO_COR_RACA, CR.DESCRICAO DESCRICAO_COR_RACA,\n"
    "       EC.CODIGO_ESTADO_CIVIL, EC.DESCRICAO DESCRICAO_ESTADO_CIVIL,\n"
    "       GI.CODIGO_GRAU_INSTRUCAO, GI.DESCRICAO DESCRICAO_GRAU_INSTRUCAO,\n"
    "       VE.CODIGO_VINCULO_EMPREGATICIO, VE.DESCRICAO DESCRICAO_VINCULO_EMPREGATICIO,\n"
    "       FP.CODIGO_FPAS, FP.DESCRICAO DESCRICAO_FPAS, FP.PERCENTUAL PERCENTUAL_FPAS,\n"
    "       OS.CODIGO_OCORRENCIA_SEFIP, OS.DESCRICAO DESCRICAO_OCORRENCIA_SEFIP,\n"
    "       NVL(F.CANCELAR_ORDEM_COMPRA_GADO, 0) CANCELAR_OC_GADO,\n"
    "       SG.NOME NOME_SEGURADORA\n"
    "  FROM ZORDA_RH.FUNCIONARIO F\n"
    "  JOIN ZORDA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = F.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "  LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CONTA ON CONTA.CODIGO_CONTA_CONTABIL = F.CONTA_CONTABIL\n"
    "  LEFT JOIN ZORDA_RH.FUNCAO FU ON FU.CODIGO_FUNCAO = F.CODIGO_FUNCAO\n"
    "  LEFT JOIN ZORDA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = F.CODIGO_OBJETO_CUSTO\n"
    "  LEFT JOIN ZORDA_RH.NACIONALIDADE NA ON NA.ID_NACIONALIDADE = F.ID_NACIONALIDADE\n"
    "  LEFT JOIN ZORDA_RH.NACIONALIDADE NP ON NP.ID_NACIONALIDADE = F.ID_NACIONALIDADE_PAI\n"
    "  LEFT JOIN ZORDA_RH.NACIONALIDADE NM ON NM.ID_NACIONALIDADE = F.ID_NACIONALIDADE_MAE\n"
    "  LEFT JOIN ZORDA_RH.COR_RACA CR ON CR.ID_COR_RACA = F.ID_COR_RACA\n"
    "  LEFT JOIN ZORDA_RH.ESTADO_CIVIL EC ON EC.ID_ESTADO_CIVIL = F.ID_ESTADO_CIVIL\n"
    "  LEFT JOIN ZORDA_RH.GRAU_INSTRUCAO GI ON GI.ID_GRAU_INSTRUCAO = F.ID_GRAU_INSTRUCAO\n"
    "  LEFT JOIN ZORDA_RH.VINCULO_EMPREGATICIO VE ON VE.ID_VINCULO_EMPREGATICIO = F.ID_VINCULO_EMPREGATICIO\n"
    "  LEFT JOIN ZORDA_RH.FPAS FP ON FP.ID_FPAS = F.ID_FPAS\n"
    "  LEFT JOIN ZORDA_RH.OCORRENCIA_SEFIP OS ON OS.ID_OCORRENCIA_SEFIP = F.ID_OCORRENCIA_SEFIP\n"
    "  LEFT JOIN ZORDA_FIS.SEGURADORA SG ON SG.ID_SEGURADORA = F.ID_SEGURADORA\n"
    " WHERE F.ID_ENTIDADE = :ID_ENTIDADE\n"
    "   AND F.CODIGO_RE = DECODE(:CODIGO_RE, 0, F.CODIGO_RE, :CODIGO_RE)\n"
    "   AND F.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, F.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
    "   AND F.TIPO = 'PR'\n"
    " ORDER BY F.DATA_DEMISSAO DESC";

// The columns the update writes as they are (DATA_NASCIMENTO and LIBERACAO_MODO take their own
// values); the insert writes them and the insert-only ones.
const char* const kColunas[] = {
    "CODIGO_FUNCIONARIO", "NOME", "USERNAME", "CPF", "CODIGO_EMPRESA", "CODIGO_FUNCAO", "ID_ENTIDADE",
    "LIBERA_CARREGAMENTO_DIVERGENTE", "LIBERA_PEDIDO_SEM_SINTEGRA", "PERMITE_CLIENTE_DEV_ROMANEIO", "CTE_PERMITIR_FATURAR",
    "ATIVO", "DATA_ADMISSAO", "NOME_MAE", "NUMERO_PIS", "ALTERAR_NOTA_SAIDA", "CANCELAR_PEDIDO", "VISUALIZAR_PEDIDOS",
    "VISUALIZA_PEDIDOS_USUARIO", "PERMITE_LIBERAR_PRECO_VENDA", "PERMITE_VISUALIZAR_COMISSAO", "MODO_ALTERACAO_COMISSAO",
    "VISUALIZA_CRITERIO_EXPEDICAO", "PERMITE_DESATIVAR_VALIDACAO", "ALTERAR_PEDIDOS", "ALTERA_PEDIDO_APROVADO",
    "VISUALIZAR_REGIOES", "VISUALIZA_FRETE_PEDIDO", "SOLICITAR_CREDITO", "MODO_EMISSAO_DOCUMENTO_EDOC",
    "VISUALIZAR_TITULO_PAGAR", "ALTERAR_DISTRIBUICAO", "PERMITE_EXCLUIR_DISTRIB_FIN", "PERMITE_REABRIR_PEDIDO",
    "PERMITE_PREC_FORA_FX_LIBERACAO", "TIPO", "DATA_DEMISSAO", "SITUACAO", "PERMITE_BLOQUEAR_ENTIDADE",
    "PERMITE_DESBLOQUEAR_ENTIDADE", "PERMITE_EFETIVAR_PRE_CAD_ENTID", "PERMITE_INCLUIR_AGENTE", "ID_MOTORISTA_TRAFEGUS",
    "PERMITE_INF_QTDE_GANCHOS_ROMAN", "PERMITE_INF_QTDE_PALLET_ROMAN", "PERMITE_FECHAMENTO_FRETE_VENDA",
    "PERMITE_EXCLUIR_OCORRENCIA", "PERMITE_GERAR_ROM_TELA_PEDIDO", "PERMITE_ALTERAR_ROM_INTEGRADO", "ALTERAR_REGIAO_VENDA",
    "VISUALIZA_PERC_LIMITE_PEDIDO", "CODIGO_RE", "CODIGO_OBJETO_CUSTO", "CONTA_CONTABIL", "REFERENCIA_NUMERICA", "SEXO",
    "TIPO_CONTA", "CNH", "APROVACAO_PAGAMENTO", "APROVACAO_MODO", "APROVACAO_ORCAMENTO", "APROVACAO_PEDIDO",
    "DIAS_PRIMEIRO_PERIODO", "PERIODICIDADE_EXAME", "DATA_ULTIMO_EXAME", "DEFICIENTE_FISICO", "TIPO_DEFICIENCIA",
    "CASADO_BRASILEIRO", "PERCENTUAL_INSALUBRIDADE", "ID_FPAS", "ID_OCORRENCIA_SEFIP", "ID_ESTADO_CIVIL", "ID_NACIONALIDADE",
    "ID_NACIONALIDADE_PAI", "ID_NACIONALIDADE_MAE", "ID_COR_RACA", "ID_VINCULO_EMPREGATICIO", "ID_GRAU_INSTRUCAO",
    "ID_SEGURADORA", "CANCELAR_ORDEM_COMPRA_GADO", "ALTERA_BALANCAO", "PERMITE_ESTORNAR_PRODUCAO", "ESTORNAR_PRODUCAO_LEITOR",
    "ESTORNAR_PRODUCAO_MANUAL", "PESO_MANUAL", "OBRIGA_NUMERO_CAIXA_RECEPCAO", "PERMITE_ALTERAR_LOTE_IMP_EQTA",
    "SOLICITA_SENHA_ALTERA_LOTE", "CTE_PERMITIR_LANCAR_DESCONTO", "PERMITE_ALTERAR_DATA_IMPRESSA",
    "PERMITE_ALTERAR_KM_NEGOCIADO", "PERMITE_REABRIR_REQ_PRODUTO", "RECEBE_ADIANTAMENTO_SALARIAL", "RECEBE_HORA_EXTRA",
    "CONTRIBUI_CONFEDERATIVA", "CONTRIBUI_SINDICAL"};
// Columns that appear in the INSERT but not in the UPDATE, so editing an existing employee leaves
// what is stored in them untouched.
const char* const kSoInsercao[] = {"TIPO_FUNCIONARIO", "CODIGO_ESTABELECIMENTO", "CODIGO_SECAO", "GERENTE_VENDAS",
                                   "APONTAMENTO_BIS", "MOTIVO_DEMISSAO", "SALARIO"};

// The rights and payroll flags of a new row that start at 1; every other one starts at 0.
const char* const kFlagsUm[] = {"VISUALIZA_PEDIDOS_USUARIO", "PERMITE_ALTERAR_DATA_IMPRESSA", "CANCELAR_ORDEM_COMPRA_GADO",
                                "CTE_PERMITIR_FATURAR", "PERMITE_REABRIR_PEDIDO", "PERMITE_INCLUIR_AGENTE",
                                "PERMITE_ALTERAR_KM_NEGOCIADO", "PERMITE_INF_QTDE_GANCHOS_ROMAN",
                                "PERMITE_INF_QTDE_PALLET_ROMAN", "PERMITE_REABRIR_REQ_PRODUTO",
                                "PERMITE_GERAR_ROM_TELA_PEDIDO", "RECEBE_ADIANTAMENTO_SALARIAL", "RECEBE_HORA_EXTRA",
                                "CONTRIBUI_CONFEDERATIVA", "CONTRIBUI_SINDICAL"};
// Written as 0 by depoisDeInserir. Not all of them are yes/no flags: PERCENTUAL_INSALUBRIDADE is a
// percentage that simply starts at zero. A name in this list must be a field of the employee
// query, because it is looked up by name on the new row.
const char* const kFlagsZero[] = {
    "LIBERA_CARREGAMENTO_DIVERGENTE", "LIBERA_PEDIDO_SEM_SINTEGRA", "PERMITE_CLIENTE_DEV_ROMANEIO", "ALTERAR_NOTA_SAIDA",
    "CANCELAR_PEDIDO", "VISUALIZAR_PEDIDOS", "PERMITE_LIBERAR_PRECO_VENDA", "PERMITE_VISUALIZAR_COMISSAO",
    "VISUALIZA_CRITERIO_EXPEDICAO", "PERMITE_DESATIVAR_VALIDACAO", "ALTERAR_PEDIDOS", "ALTERA_PEDIDO_APROVADO",
    "VISUALIZAR_REGIOES", "VISUALIZA_FRETE_PEDIDO", "SOLICITAR_CREDITO", "VISUALIZAR_TITULO_PAGAR", "ALTERAR_DISTRIBUICAO",
    "PERMITE_EXCLUIR_DISTRIB_FIN", "PERMITE_PREC_FORA_FX_LIBERACAO", "PERMITE_BLOQUEAR_ENTIDADE",
    "PERMITE_DESBLOQUEAR_ENTIDADE", "PERMITE_EFETIVAR_PRE_CAD_ENTID", "PERMITE_FECHAMENTO_FRETE_VENDA",
    "PERMITE_EXCLUIR_OCORRENCIA", "PERMITE_ALTERAR_ROM_INTEGRADO", "ALTERAR_REGIAO_VENDA", "VISUALIZA_PERC_LIMITE_PEDIDO",
    "APROVACAO_PAGAMENTO", "PESO_MANUAL", "OBRIGA_NUMERO_CAIXA_RECEPCAO", "PERMITE_ALTERAR_LOTE_IMP_EQTA",
    "SOLICITA_SENHA_ALTERA_LOTE", "CASADO_BRASILEIRO", "DEFICIENTE_FISICO", "ALTERA_BALANCAO", "PERMITE_ESTORNAR_PRODUCAO",
    "ESTORNAR_PRODUCAO_LEITOR", "ESTORNAR_PRODUCAO_MANUAL", "CTE_PERMITIR_LANCAR_DESCONTO", "PERCENTUAL_INSALUBRIDADE"};

// The company search offered by the field's button; the quoted aliases become the names of the
// result columns.
const char* const kPesquisaEmpresa =
    "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_FIS.Empresa";

// Ties a query to the library's shared connection and hands it back so that the SQL can be set in
// the same expression. Since the after-post transaction runs on the same connection, lookups made
// through here also see its uncommitted rows.
Query& banco(Query& q) {
  q.setConnection(&DataModule_Library->Database1);
  return q;
}

QVariant um(const QString& sql, const std::vector<std::pair<QString, QVariant>>& params) {
  Query q;
  banco(q).sql().setText(sql);
  for (const auto& [n, v] : params) q.paramByName(n).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

// NVL(MAX(CODIGO_RE)+1, 1) of the whole table, or of one company.
QVariant proximoRE(const QVariant* empresa) {
  // A null pointer means the whole table, which is not the same as a pointer to a null company.
  if (!empresa)
    return um(QStringLiteral("SELECT NVL(MAX(CODIGO_RE) + 1, 1) FROM ZORDA_RH.FUNCIONARIO"), {});
  // With numbers up to 57 in the company this gives 58, and a company without employees gets 1
  // through the NVL. The number is only read, not reserved, so two sessions can be given the same
  // one; the check before the post looks again.
  return um(QStringLiteral("SELECT NVL(MAX(CODIGO_RE) + 1, 1) FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_EMPRESA = :EMPRESA"),
            {{QStringLiteral("EMPRESA"), *empresa}});
}

// The edit's background: the window colour when it takes input, else the menu's or the inactive border's.
void pinta(QWidget* w, QPalette::ColorRole papel) {
  // Works on a copy of the widget's palette, so its other roles are kept. The colour comes from
  // the application's palette rather than the widget's own, which an earlier call may already have
  // changed.
  QPalette p = w->palette();
  p.setColor(QPalette::Base, QApplication::palette().color(papel));
  w->setPalette(p);
}

// A text made only of blanks counts as empty, just as a null does.
bool vazio(const zorda::data::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

// Registers the form for the employee role while static variables are initialised, so the code
// that opens role forms can create it without naming the class. The lambda returns a value only
// because a variable needs one to be initialised with.
const bool registrado = [] {
  RegistraFormularioPapel(PapelEntidade::Funcionario, [](TComponent* owner) -> TForm* {
    auto* f = zorda::ui::create<TF_Entidade2_Funcionario>(owner);
    F_Entidade2_Funcionario = f;
    return f;
  });
  return true;
}();

}  // namespace

// Builds the SQL, the event handlers and the controls, but opens no query: that waits for
// FormCreate. Contrato receives the same query and data source that the handlers below use.
TF_Entidade2_Funcionario::TF_Entidade2_Funcionario(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Funcionario")),
      Contrato(*this, qryFuncionario, dsFuncionario, PapelEntidade::Funcionario) {
  (void)registrado;
  setCaption(t("Funcionário"));
  resize(860, 560);
  banco(qryFuncionario).sql().setText(QString::fromUtf8(kFuncionario));
  // With cached updates a post stays in memory until applyUpdates, which depoisDeGravar calls
  // inside a transaction. usqlFuncionario supplies the statements, since a query joined over this
  // many tables gives no single table to write to.
  qryFuncionario.setCachedUpdates(true);
  qryFuncionario.setUpdateObject(&usqlFuncionario);
  {
    // The three lists grow together: NOME adds "NOME" to cols, ":NOME" to params and "NOME =
    // :NOME" to sets. Position matters between cols and params, because the INSERT pairs them by
    // order, so an addition to one needs its partner in the other.
    QStringList cols, params, sets;
    for (const char* c : kColunas) {
      cols << QLatin1String(c);
      params << u':' + QLatin1String(c);
      sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    }
    // The two columns whose value isn't their own field. The birth date saved is
    // NASCIMENTO_ENTIDADE, which the SELECT takes from the entity, so the employee row follows the
    // entity's date. A null LIBERACAO_MODO is stored as 'N'.
    cols << QStringLiteral("DATA_NASCIMENTO") << QStringLiteral("LIBERACAO_MODO");
    params << QStringLiteral(":NASCIMENTO_ENTIDADE") << QStringLiteral("NVL(:LIBERACAO_MODO, 'N')");
    sets << QStringLiteral("DATA_NASCIMENTO = :NASCIMENTO_ENTIDADE") << QStringLiteral("LIBERACAO_MODO = NVL(:LIBERACAO_MODO, 'N')");
    // These go to cols and params but not to sets, which is what keeps them out of the UPDATE.
    for (const char* c : kSoInsercao) {
      cols << QLatin1String(c);
      params << u':' + QLatin1String(c);
    }
    // A constant in the INSERT, so it needs no field in the query.
    cols << QStringLiteral("ALTERAR_FINANCEIRO_MATRICULA");
    params << QStringLiteral("0");
    // Both texts are passed in one arg call, which replaces %1 and %2 in a single pass and doesn't
    // look for markers inside the inserted text.
    usqlFuncionario.insertSql().setText(QStringLiteral("INSERT /*PRG #4375*/ INTO ZORDA_RH.FUNCIONARIO (%1) VALUES (%2)")
                                            .arg(cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    // CODIGO_FUNCIONARIO is itself among the columns being set, so the row is located by the
    // separate OLD_ parameter and not by the value being written.
    usqlFuncionario.modifySql().setText(
        QStringLiteral("UPDATE /*PRG #4375*/ ZORDA_RH.FUNCIONARIO SET %1 WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO")
            .arg(sets.join(QStringLiteral(", "))));
    usqlFuncionario.deleteSql().setText(QStringLiteral(
        "DELETE /*PRG #4375*/ FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO"));
  }
  // Only the text is set here; AtualizaParametros binds the company and opens it each time the
  // form is shown.
  banco(qryParametroFolha).sql().setText(
      QStringLiteral("SELECT PERMITE_PERSONALIZAR_FPAS FROM ZORDA_RH.PARAMETRO_FOLHA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));

  // The life of a row: depoisDeInserir fills the defaults, antesDeGravar may refuse the post or
  // complete the fields, and depoisDeGravar sends the cached row to the database.
  qryFuncionario.afterInsert = [this](DataSet& ds) { depoisDeInserir(ds); };
  qryFuncionario.beforePost = [this](DataSet& ds) { antesDeGravar(ds); };
  qryFuncionario.afterPost = [this](DataSet& ds) { depoisDeGravar(ds); };
  // Shows the database's own message and aborts the update, so a rejected row isn't skipped in
  // silence.
  qryFuncionario.onUpdateError = [](DataSet&, const zorda::data::DataError& e, zorda::data::UpdateKind,
                                    zorda::data::UpdateAction& acao) {
    MessageDlg(t("Erro durante a gravação dos dados.") + u'\n' + e.text(), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    acao = zorda::data::UpdateAction::Abort;
  };
  {
    // The handler already on the data source is kept and runs first; assigning a new one without
    // calling it would cut off whoever installed it. It is captured by value because this block
    // ends long before the event fires.
    auto anterior = dsFuncionario.onDataChange;
    dsFuncionario.onDataChange = [this, anterior](zorda::data::DataSource& ds, zorda::data::Field* f) {
      if (anterior)
        anterior(ds, f);
      aoMudarDados();
    };
    // The same chaining for state changes. Both events are needed: going from browse to edit
    // changes whether saving is possible even when no value has changed.
    auto anteriorEstado = dsFuncionario.onStateChange;
    dsFuncionario.onStateChange = [this, anteriorEstado](zorda::data::DataSource& ds) {
      if (anteriorEstado)
        anteriorEstado(ds);
      aoMudarDados();
    };
  }

  // ---- controls
  auto* raiz = new QGridLayout(ClientArea);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  raiz->addWidget(PageControl1, 0, 0);
  tsGeral = new TTabSheet(this, PageControl1, QStringLiteral("tsGeral"), QStringLiteral("Geral"));
  tsFolhaPagamento = new TTabSheet(this, PageControl1, QStringLiteral("tsFolhaPagamento"), QStringLiteral("Folha Pagamento"));
  tsPermissoes = new TTabSheet(this, PageControl1, QStringLiteral("tsPermissoes"), t("Permissões"));
  auto* gGeral = new QGridLayout(tsGeral);
  auto* gFolha = new QGridLayout(tsFolhaPagamento);
  auto* gPerm = new QGridLayout(tsPermissoes);
  pcFolha = new TPageControl(this, tsFolhaPagamento, QStringLiteral("pcFolha"));
  gFolha->addWidget(pcFolha, 0, 0);
  tsIdentificacao = new TTabSheet(this, pcFolha, QStringLiteral("tsIdentificacao"), t("Identificação"));
  auto* gIdent = new QGridLayout(tsIdentificacao);

  // Shorthand for an edit bound to dsFuncionario. Passing true makes it read-only, as is done for
  // descriptions that come from a join.
  const auto edit = [&](QWidget* pai, const char* nome, const char* campo, bool leitura = false) {
    return editDados(this, pai, nome, &dsFuncionario, campo, leitura);
  };
  const auto caixa = [&](QWidget* pai, const char* nome, const char* campo, const char* titulo) {
    return caixaDados(this, pai, nome, &dsFuncionario, campo, t(titulo));
  };
  // Lays out one row: the label in column 0 and up to three widgets in columns 1 to 3. The label
  // takes its parent from the first widget, so that widget must already sit on the page that g
  // lays out.
  const auto linha = [&](QGridLayout* g, int l, const char* rotulo, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
    g->addWidget(new TLabel(this, a->parentWidget(), QString(), t(rotulo)), l, 0);
    g->addWidget(a, l, 1);
    if (b)
      g->addWidget(b, l, 2);
    if (c)
      g->addWidget(c, l, 3);
  };
  dbeEmpresa = edit(tsGeral, "dbeEmpresa", "CODIGO_EMPRESA");
  sbEmpresa = new TSpeedButton(this, tsGeral, QStringLiteral("sbEmpresa"), QStringLiteral("..."));
  dbeRazaoSocial = edit(tsGeral, "dbeRazaoSocial", "RAZAO_SOCIAL_EMPRESA", true);
  linha(gGeral, 0, "Empresa", dbeEmpresa, sbEmpresa, dbeRazaoSocial);
  dbeCodigoFuncionario = edit(tsGeral, "dbeCodigoFuncionario", "CODIGO_FUNCIONARIO", true);
  dbeNome = edit(tsGeral, "dbeNome", "NOME", true);
  linha(gGeral, 1, "Código", dbeCodigoFuncionario, dbeNome);
  dbeReferencia = edit(tsGeral, "dbeReferencia", "REFERENCIA_NUMERICA");
  linha(gGeral, 2, "Referência Numérica", dbeReferencia);
  dbeObjetoCusto = edit(tsGeral, "dbeObjetoCusto", "CODIGO_OBJETO_CUSTO");
  dbeDescricaoObjetoCusto = edit(tsGeral, "dbeDescricaoObjetoCusto", "DESCRICAO_OBJETO_CUSTO", true);
  linha(gGeral, 3, "Objeto Custo", dbeObjetoCusto, dbeDescricaoObjetoCusto);
  dbeConta = edit(tsGeral, "dbeConta", "NUMERO_CONTA");
  linha(gGeral, 4, "Conta Contábil", dbeConta);
  dbeUsername = edit(tsGeral, "dbeUsername", "USERNAME");
  linha(gGeral, 5, "Usuário", dbeUsername);
  rgSituacao = new TDBRadioGroup(this, tsGeral, QStringLiteral("rgSituacao"), t("Situação"));
  rgSituacao->setItems({QStringLiteral("Ativo"), QStringLiteral("Desligado")});
  // The values stored in SITUACAO, matched by position with the captions above: "Ativo" is A,
  // "Desligado" is D. The before-post handler tests for D, so the letters must stay in step with
  // it.
  rgSituacao->Values = {QStringLiteral("A"), QStringLiteral("D")};
  rgSituacao->setDataSource(&dsFuncionario);
  rgSituacao->setDataField(QStringLiteral("SITUACAO"));
  gGeral->addWidget(rgSituacao, 6, 0, 1, 4);
  dbePis = edit(tsGeral, "dbePis", "NUMERO_PIS");
  linha(gGeral, 7, "PIS", dbePis);
  dbeCnh = edit(tsGeral, "dbeCnh", "CNH");
  linha(gGeral, 8, "CNH", dbeCnh);
  cbDeficiente = caixa(tsGeral, "cbDeficiente", "DEFICIENTE_FISICO", "Deficiente Físico");
  gGeral->addWidget(cbDeficiente, 9, 0, 1, 2);
  B_Retornar = new TButton(this, tsGeral, QStringLiteral("B_Retornar"), QStringLiteral("Retornar"));
  btnReadmitir = new TButton(this, tsGeral, QStringLiteral("btnReadmitir"), t("Readmissão"));
  btnExibirDetalhes = new TButton(this, tsGeral, QStringLiteral("btnExibirDetalhes"), QStringLiteral("Exibir Detalhes"));
  gGeral->addWidget(B_Retornar, 10, 0);
  gGeral->addWidget(btnReadmitir, 10, 1);
  gGeral->addWidget(btnExibirDetalhes, 10, 2);
  // One handler serves both buttons and picks its text by comparing pointers. The loop variable b
  // is captured by value, since it is gone by the time a button is clicked.
  for (TButton* b : {btnReadmitir, btnExibirDetalhes})
    b->OnClick = [this, b](TComponent*) {
      const bool readmite = b == btnReadmitir;
      MessageDlg(readmite ? t("A readmissão ainda não está disponível: a tela \"Empresas do Funcionário\" "
                              "(TF_Entidade2_Detalhe_Funcionario_Empresa) não está instalada.")
                          : t("O histórico de demissões ainda não está disponível: a tela \"Empresas do Funcionário\" "
                              "(TF_Entidade2_Detalhe_Funcionario_Empresa) não está instalada."),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    };

  dbeCodigoRE = edit(tsIdentificacao, "dbeCodigoRE", "CODIGO_RE");
  linha(gIdent, 0, "Número Registro", dbeCodigoRE);
  dbeFuncao = edit(tsIdentificacao, "dbeFuncao", "CODIGO_FUNCAO");
  linha(gIdent, 1, "Função", dbeFuncao);
  dbeOcorrenciaSefip = edit(tsIdentificacao, "dbeOcorrenciaSefip", "CODIGO_OCORRENCIA_SEFIP");
  linha(gIdent, 2, "Ocorrência SEFIP", dbeOcorrenciaSefip);

  cbAprovacaoPagamento = caixa(tsPermissoes, "cbAprovacaoPagamento", "APROVACAO_PAGAMENTO", "Permite aprovar Títulos a Pagar");
  // Unlike its neighbours this box is not bound to a field. The afterOpen handler below sets it,
  // and antesDeGravar reads it back: unchecked, it writes 'N' to APROVACAO_ORCAMENTO.
  cbPagamentoOrcamento = new TCheckBox(this, tsPermissoes, QStringLiteral("cbPagamentoOrcamento"), t("Pagamento Orçamento"));
  cbPermiteEstornarProducao = caixa(tsPermissoes, "cbPermiteEstornarProducao", "PERMITE_ESTORNAR_PRODUCAO", "Permite Estornar Produção");
  cbEstornarLeitor = caixa(tsPermissoes, "cbEstornarLeitor", "ESTORNAR_PRODUCAO_LEITOR", "Leitor");
  cbEstornarManual = caixa(tsPermissoes, "cbEstornarManual", "ESTORNAR_PRODUCAO_MANUAL", "Manual");
  cbPermiteExcluirDistribFin = caixa(tsPermissoes, "cbPermiteExcluirDistribFin", "PERMITE_EXCLUIR_DISTRIB_FIN",
                                     "Permite Alterar / Excluir Distribuição Financeira de Títulos a Pagar");
  cbAlterarDistribuicao = caixa(tsPermissoes, "cbAlterarDistribuicao", "ALTERAR_DISTRIBUICAO",
                                "Permite Alterar Distribuição em Títulos Vistados e Aprovados");
  cbPesoManual = caixa(tsPermissoes, "cbPesoManual", "PESO_MANUAL", "Permite pesagem manual na Recepção de Produtos");
  cbObrigaNumeroCaixa = caixa(tsPermissoes, "cbObrigaNumeroCaixa", "OBRIGA_NUMERO_CAIXA_RECEPCAO",
                              "Obrigatório digitação do número da caixa");
  cbPermiteAlterarLote = caixa(tsPermissoes, "cbPermiteAlterarLote", "PERMITE_ALTERAR_LOTE_IMP_EQTA", "Permite Alterar Lote");
  cbSolicitaSenhaLote = caixa(tsPermissoes, "cbSolicitaSenhaLote", "SOLICITA_SENHA_ALTERA_LOTE", "Solicita Senha");
  // Each box takes the next row, so the order in the list is the order on the page. A right stands
  // just above the ones that depend on it.
  int l = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{cbAprovacaoPagamento, cbPagamentoOrcamento, cbPermiteEstornarProducao,
                                                   cbEstornarLeitor, cbEstornarManual, cbPermiteExcluirDistribFin,
                                                   cbAlterarDistribuicao, cbPesoManual, cbObrigaNumeroCaixa,
                                                   cbPermiteAlterarLote, cbSolicitaSenhaLote})
    gPerm->addWidget(w, l++, 0);
  // "Pagamento Orçamento" follows APROVACAO_ORCAMENTO when a row is read.
  qryFuncionario.afterOpen = [this](DataSet& ds) {
    // With no row, or with an empty value, the box is unchecked, and so it is for 'N'; any other
    // letter checks it. This runs on opening and not on insert, where depoisDeInserir writes 'N'
    // to the field itself.
    const QString modo = ds.isEmpty() ? QString() : ds.fieldByName(QStringLiteral("APROVACAO_ORCAMENTO")).asString();
    cbPagamentoOrcamento->setChecked(!modo.isEmpty() && modo != QLatin1String("N"));
  };
  FirstTabField = dbeObjetoCusto;

  {
    // Joins the company edit, its search button and the search SQL. Leaving the field goes through
    // dbeEmpresaExit, which fills in what depends on the company. The members are assigned before
    // Liga is called.
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &qryFuncionario;
    c.CampoCodigo = QStringLiteral("CODIGO_EMPRESA");
    c.CampoDescricao = QStringLiteral("RAZAO_SOCIAL_EMPRESA");
    c.Edit = dbeEmpresa;
    c.Botao = sbEmpresa;
    c.Sql = QString::fromUtf8(kPesquisaEmpresa);
    c.Saida = [this] { dbeEmpresaExit(dbeEmpresa); };
    c.Liga();
  }
}

TF_Entidade2_Funcionario::~TF_Entidade2_Funcionario() {
  // Clears the global only while it still points to this form, so destroying an old instance
  // doesn't drop a newer one.
  if (F_Entidade2_Funcionario == this)
    F_Entidade2_Funcionario = nullptr;
}

// True while the row can be written to. A closed query answers false without its state being
// looked at.
bool TF_Entidade2_Funcionario::editando() const {
  return qryFuncionario.isActive() &&
         (qryFuncionario.state() == DataSetState::Edit || qryFuncionario.state() == DataSetState::Insert);
}

// Refuses the operation: shows the text, leads the user to the field and aborts. Callers put no
// return after it and go on to use values it has just found missing, so control must not come back
// from here. A null aba keeps the current page, and a null foco moves no focus.
void TF_Entidade2_Funcionario::recusa(const QString& texto, TMsgDlgType tipo, TTabSheet* aba, QWidget* foco) {
  MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
  // The page comes before the focus because a control on a hidden page isn't visible and would
  // fail the test below. tsIdentificacao lies in the inner pcFolha; the other pages that may be
  // passed belong to PageControl1.
  if (aba)
    (aba == tsIdentificacao ? pcFolha : PageControl1)->setActivePage(aba);
  if (foco && foco->isEnabled() && foco->isVisible())
    foco->setFocus();
  zorda::data::abortSilently();
}

// Reopens the employee rows of an entity. Zero in CodigoRE or CodigoEmpresa lifts that filter:
// (812, 0, 0) reads every PR row of entity 812, while (812, 0, 3) keeps to company 3. The query is
// closed first so that the new parameters take effect.
void TF_Entidade2_Funcionario::AbreQuery(double IdEntidade, double CodigoRE, double CodigoEmpresa) {
  qryFuncionario.close();
  qryFuncionario.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(IdEntidade);
  qryFuncionario.paramByName(QStringLiteral("CODIGO_RE")).setValue(CodigoRE);
  qryFuncionario.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(CodigoEmpresa);
  qryFuncionario.open();
}

// Brings the form in line with the current row: payroll parameters, title and which controls
// accept input. FormShow calls it before its own finer settings, which would otherwise be
// overwritten by AtualizaComponente.
void TF_Entidade2_Funcionario::AtualizaParametros() {
  PageControl1->setActivePage(tsGeral);
  qryParametroFolha.close();
  const auto& empresa = qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
  // A new row may have no company yet; RetornaEmpresa stands in for it, so the parameters are
  // still read for some company.
  qryParametroFolha.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa.isNull() ? RetornaEmpresa() : empresa.value());
  qryParametroFolha.open();
  // While inserting, the title comes from the entity master, because NOME reaches the employee row
  // only when GravaDados copies it.
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  if (qryFuncionario.state() == DataSetState::Insert)
    setCaption(t("Funcionário: ") + m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString() + QStringLiteral(" - ") +
               m.fieldByName(QStringLiteral("NOME")).asString());
  else
    setCaption(t("Funcionário: ") + qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asString() +
               QStringLiteral(" - ") + qryFuncionario.fieldByName(QStringLiteral("NOME")).asString());
  // No dismissal date means still employed: the fields open and readmission is off. With a date it
  // is the reverse.
  if (qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull()) {
    AtualizaComponente(true);
    B_Grava->setEnabled(editando());
    btnReadmitir->setEnabled(false);
  } else {
    // The general pass goes first and the single buttons after it, so that leaving the form and
    // readmission stay available on a locked row.
    AtualizaComponente(false);
    B_Sair->setEnabled(true);
    btnReadmitir->setEnabled(true);
  }
}

// Enables or disables the input controls at any depth of the form, since findChildren searches
// recursively. Controls are chosen by the exact className text: a derived class that reports
// another name is passed over until it is added to the list. TButton isn't listed, which is why
// callers set such buttons themselves.
void TF_Entidade2_Funcionario::AtualizaComponente(bool Ativa) {
  static const char* const classes[] = {"TDBEdit", "TDBRadioGroup", "TSpeedButton", "TDBCheckBox", "TcxDBRadioGroup",
                                        "TcxDBDateEdit", "TDBLookupComboBox", "TcxDBComboBox", "TCurrencyEdit"};
  for (QWidget* w : findChildren<QWidget*>()) {
    // A cross cast: a widget that isn't also a TComponent has no className to compare and is
    // skipped.
    auto* c = dynamic_cast<TComponent*>(w);
    if (!c)
      continue;
    const QLatin1String nome(c->className());
    if (std::none_of(std::begin(classes), std::end(classes), [&](const char* k) { return nome == QLatin1String(k); }))
      continue;
    // Edits also change background, so a locked field can be told from an open one; the other
    // kinds rely on their normal disabled look.
    w->setEnabled(Ativa);
    if (auto* e = dynamic_cast<TDBEdit*>(w))
      pinta(e, Ativa ? QPalette::Base : QPalette::Mid);
  }
  // The dismissal history is kept by the per-company list, which is not here yet.
  btnExibirDetalhes->setEnabled(false);
}

// Keeps the save button in step with the row after each data or state change. A closed query is
// turned away before DATA_DEMISSAO is read.
void TF_Entidade2_Funcionario::aoMudarDados() {
  if (B_Retornar->isVisible() || !qryFuncionario.isActive())
    return;
  // A dismissed row offers no save.
  B_Grava->setEnabled(Contrato.EntidadeAtiva() && editando() &&
                      qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull());
}

// Fills a newly inserted row. Values come from fixed defaults, from the entity master and from
// sequences; the company is left open, because the user chooses it and dbeEmpresaExit reacts to
// the choice.
void TF_Entidade2_Funcionario::depoisDeInserir(DataSet& ds) {
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  setCaption(t("Funcionário: ") + m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString() + QStringLiteral(" - ") +
             m.fieldByName(QStringLiteral("NOME")).asString());
  const auto escreve = [&ds](const char* c, const QVariant& v) { ds.fieldByName(QLatin1String(c)).setValue(v); };
  const QVariant idEntidade = m.fieldByName(QStringLiteral("ID_ENTIDADE")).value();
  escreve("ID_ENTIDADE", idEntidade);
  escreve("SITUACAO", QStringLiteral("A"));
  escreve("TIPO", QStringLiteral("PR"));
  escreve("SEXO", QStringLiteral("F"));
  escreve("TIPO_CONTA", QStringLiteral("S"));
  for (const char* c : {"APROVACAO_MODO", "APROVACAO_ORCAMENTO", "LIBERACAO_MODO"}) escreve(c, QStringLiteral("N"));
  escreve("MODO_EMISSAO_DOCUMENTO_EDOC", QStringLiteral("I"));
  escreve("APROVACAO_PEDIDO", 0);
  escreve("MODO_ALTERACAO_COMISSAO", 2);
  escreve("DIAS_PRIMEIRO_PERIODO", 30);
  escreve("PERIODICIDADE_EXAME", 6);
  // Left null on purpose: a null kind of disability goes with DEFICIENTE_FISICO being 0, and the
  // before-post handler asks for one only when that flag is 1.
  ds.fieldByName(QStringLiteral("TIPO_DEFICIENCIA")).clear();
  for (const char* c : kFlagsZero) escreve(c, 0);
  for (const char* c : kFlagsUm) escreve(c, 1);
  // In an existing row these come from the join with the entity, which a new row hasn't been
  // through, so they are copied for display. They are in neither column list, so the statements
  // don't write them to the employee table.
  for (const char* c : {"CEP", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF", "E_MAIL", "FONE"})
    escreve(c, m.fieldByName(QLatin1String(c)).value());
  // This copy, unlike the address, is saved: the INSERT takes DATA_NASCIMENTO from
  // NASCIMENTO_ENTIDADE.
  escreve("NASCIMENTO_ENTIDADE", m.fieldByName(QStringLiteral("DATA_NASCIMENTO")).value());
  escreve("RG_INSCRICAO", m.fieldByName(QStringLiteral("NUMERO_RG")).value());
  // The first employee row of an entity reuses the entity's id as its code: entity 812 gives
  // CODIGO_FUNCIONARIO 812. If the entity already has a row, of whatever company or kind, that
  // code may be in use and the next value of the sequence is taken instead.
  const QVariant existe = um(QStringLiteral("SELECT COUNT(*) FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = :ID_ENTIDADE"),
                             {{QStringLiteral("ID_ENTIDADE"), idEntidade}});
  const QVariant codigo =
      existe.toDouble() > 0 ? QVariant(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_ENTIDADE"))) : idEntidade;
  escreve("CODIGO_FUNCIONARIO", codigo);
  // The setting chooses the registration number: E repeats the employee code, R takes the highest
  // number plus one, and any other value, an unset one included, draws from a sequence. Under R
  // the company isn't known yet, so the whole table is searched; dbeEmpresaExit replaces the
  // number once a company is chosen.
  const QString modo = RetornaConfig(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString();
  if (modo == QLatin1String("E"))
    escreve("CODIGO_RE", codigo);
  else if (modo == QLatin1String("R"))
    escreve("CODIGO_RE", proximoRE(nullptr));
  else
    escreve("CODIGO_RE", ProximoSequencial(QStringLiteral("ZORDA_RH.SQ_CODIGO_RE")));
}

// Completes what depends on the company. Outside edit or insert it does nothing, because the
// fields below can't be written then.
void TF_Entidade2_Funcionario::dbeEmpresaExit(TComponent*) {
  if (!editando())
    return;
  auto& q = qryFuncionario;
  const auto& empresa = q.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
  if (!empresa.isNull())
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.Empresa"), QStringLiteral("RAZAO_SOCIAL"),
                               QStringLiteral("CODIGO_EMPRESA"), QString(), empresa.value()));
  // With payroll in use, the company's FPAS is proposed by code and description. The id that is
  // stored, ID_FPAS, is looked up from this code before the post.
  if (RetornaConfig(QStringLiteral("utiliza_folha_pagamento")).toInt() == 1) {
    Query f;
    banco(f).sql().setText(QStringLiteral(
        "SELECT FP.CODIGO_FPAS, FP.DESCRICAO FROM ZORDA_RH.FPAS FP JOIN ZORDA_RH.PARAMETRO_FOLHA PF ON PF.ID_FPAS = FP.ID_FPAS"
        " WHERE PF.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    f.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa.value());
    f.open();
    // When the company has no FPAS both fields are set to null, so the one of a previously chosen
    // company doesn't linger.
    q.fieldByName(QStringLiteral("CODIGO_FPAS")).setValue(f.isEmpty() ? QVariant() : f.field(0).value());
    q.fieldByName(QStringLiteral("DESCRICAO_FPAS")).setValue(f.isEmpty() ? QVariant() : f.field(1).value());
  }
  // On an existing row, merely passing through the field keeps the registration number, as the
  // value equals the old one. On an insert there is no earlier number to protect, so each exit
  // computes it again for the company then in the field.
  const bool mudou = q.state() == DataSetState::Insert || empresa.value() != empresa.oldValue();
  if (mudou && RetornaConfig(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString() == QLatin1String("R")) {
    // proximoRE takes a pointer, so the value needs a named variable that lives through the call.
    const QVariant e = empresa.value();
    q.fieldByName(QStringLiteral("CODIGO_RE")).setValue(proximoRE(&e));
  }
}

// The gate before a post: it refuses the row or completes it. A refusal aborts the post, so
// nothing reaches the cache or the database. The steps also write fields, so some values may
// already have been changed when a later step refuses; they stay in the row being edited.
void TF_Entidade2_Funcionario::antesDeGravar(DataSet& ds) {
  const auto campo = [&ds](const char* c) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(c)); };
  const auto texto = [&](const char* c) { return campo(c).asString(); };
  // 1. One row per entity, company and kind.
  if (ds.state() == DataSetState::Insert &&
      um(QStringLiteral("SELECT COUNT(*) FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = :E AND CODIGO_EMPRESA = :C AND TIPO = :T"),
         {{QStringLiteral("E"), campo("ID_ENTIDADE").value()},
          {QStringLiteral("C"), campo("CODIGO_EMPRESA").value()},
          {QStringLiteral("T"), campo("TIPO").value()}})
              .toDouble() > 0)
    recusa(t("O Funcionário: ") + texto("CODIGO_FUNCIONARIO") + QStringLiteral(" - ") + texto("NOME") +
               t(" já cadastrado para empresa ") + texto("CODIGO_EMPRESA") + QStringLiteral(" - ") +
               texto("RAZAO_SOCIAL_EMPRESA") + QStringLiteral("!"),
           TMsgDlgType::mtInformation, tsGeral, dbeEmpresa);
  // 2. A numeric reference belongs to one entity.
  if (!campo("REFERENCIA_NUMERICA").isNull()) {
    // Rows of the same entity are left out of the search, so a person employed by two companies
    // may carry the same reference in both.
    Query r;
    banco(r).sql().setText(QStringLiteral(
        "SELECT CODIGO_FUNCIONARIO, NOME FROM ZORDA_RH.FUNCIONARIO WHERE REFERENCIA_NUMERICA = :R AND ID_ENTIDADE <> :E"));
    r.paramByName(QStringLiteral("R")).setValue(campo("REFERENCIA_NUMERICA").value());
    r.paramByName(QStringLiteral("E")).setValue(campo("ID_ENTIDADE").value());
    r.open();
    if (!r.isEmpty())
      recusa(t("A Referência Numérica ") + texto("REFERENCIA_NUMERICA") + t(" ,  já está cadastrada para o funcionário: ") +
                 r.field(0).asString() + QStringLiteral(" - ") + r.field(1).asString() + QStringLiteral("!"),
             TMsgDlgType::mtInformation, tsGeral, nullptr);
  }
  // 3. A driver's data, when the company's billing asks for them.
  const QVariant funcaoMotorista = RetornaConfig(QStringLiteral("CODIGO_FUNCAO_MOTORISTA"));
  // All of these must hold: a driver function is configured, this employee has it, the parameter
  // of the company given by RetornaEmpresa demands the data, and the payroll page is showing. The
  // parameter is queried only after the two function codes match.
  if (!funcaoMotorista.isNull() && !campo("CODIGO_FUNCAO").isNull() &&
      funcaoMotorista.toDouble() == campo("CODIGO_FUNCAO").asFloat() &&
      um(QStringLiteral("SELECT OBRIGATORIO_MOTORISTA_CTE FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :C"),
         {{QStringLiteral("C"), RetornaEmpresa()}})
              .toInt() == 1 &&
      tsFolhaPagamento->TabVisible()) {
    // The address is read from the entity master, where it is maintained; CNH and PIS belong to
    // the employee row.
    if (vazio(F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("ENDERECO"))))
      recusa(t("É obrigatório informar Endereço quando parâmetro Comercial obriga validar os dados do motorista!"),
             TMsgDlgType::mtInformation, nullptr, nullptr);
    if (vazio(campo("CNH")))
      recusa(t("É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!"),
             TMsgDlgType::mtInformation, nullptr, nullptr);
    if (vazio(campo("NUMERO_PIS")))
      recusa(t("É obrigatório informar O número do PIS quando parâmetro Comercial obriga validar os dados do motorista!"),
             TMsgDlgType::mtInformation, nullptr, nullptr);
  }
  // 4. A registration number taken by another employee of the company.
  if (RetornaConfig(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString() == QLatin1String("R")) {
    // Matters only when numbers are counted per company. The search uses the number now in the
    // field, typed or proposed, so it also catches one that another session took in the meantime.
    Query r;
    banco(r).sql().setText(QStringLiteral(
        "SELECT CODIGO_FUNCIONARIO, NOME FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_EMPRESA = :C AND CODIGO_RE = :R"));
    r.paramByName(QStringLiteral("C")).setValue(campo("CODIGO_EMPRESA").value());
    r.paramByName(QStringLiteral("R")).setValue(campo("CODIGO_RE").value());
    r.open();
    // Finding the employee's own row is no conflict, which is the normal case when an existing
    // employee is saved again.
    if (!r.isEmpty() && r.field(0).asFloat() != campo("CODIGO_FUNCIONARIO").asFloat()) {
      const QVariant empresa = campo("CODIGO_EMPRESA").value();
      // If 58 is taken and the company's highest number is 90, the user is offered 91.
      const QVariant n = proximoRE(&empresa);
      const QString pergunta = t("Número de Registro ") + texto("CODIGO_RE") + t(" já cadastrado para o funcionário ") +
                               u'"' + r.field(1).asString().toUpper() + u'"' + t(", na empresa ") + texto("CODIGO_EMPRESA") +
                               QStringLiteral(" - ") + texto("RAZAO_SOCIAL_EMPRESA") + t(", será gravado o número ") +
                               QString::number(n.toLongLong()) + t(", confirma o novo número?");
      if (MessageDlg(pergunta, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes) {
        // The field sits two levels deep, so the outer page and then the inner one are opened
        // before asking whether it can take the focus.
        PageControl1->setActivePage(tsFolhaPagamento);
        pcFolha->setActivePage(tsIdentificacao);
        if (dbeCodigoRE->isEnabled() && dbeCodigoRE->isVisible())
          dbeCodigoRE->setFocus();
        zorda::data::abortSilently();
      }
      // Once confirmed, the new number replaces the old one and the post carries on without
      // starting the checks again.
      campo("CODIGO_RE").setValue(n);
    }
  }
  // 5. The SEFIP occurrence by its code; a code without a row is refused rather than stored as none.
  if (vazio(campo("CODIGO_OCORRENCIA_SEFIP"))) {
    // Clearing the code on screen has to clear the stored id too, or the old occurrence would
    // remain in the row.
    campo("ID_OCORRENCIA_SEFIP").clear();
  } else {
    const QVariant id = RetornaValor(QStringLiteral("ZORDA_RH.OCORRENCIA_SEFIP"), QStringLiteral("ID_OCORRENCIA_SEFIP"),
                                     QStringLiteral("CODIGO_OCORRENCIA_SEFIP"), QString(),
                                     campo("CODIGO_OCORRENCIA_SEFIP").value());
    if (id.isNull())
      recusa(t("Ocorrência SEFIP ") + texto("CODIGO_OCORRENCIA_SEFIP") + t(" não cadastrada!"), TMsgDlgType::mtError,
             tsFolhaPagamento, dbeOcorrenciaSefip);
    campo("ID_OCORRENCIA_SEFIP").setValue(id.toDouble());
  }
  // 6. Rights that only make sense with the right they depend on.
  if (campo("PERMITE_ESTORNAR_PRODUCAO").asFloat() == 0) {
    // A dependent right doesn't outlive its parent: with PERMITE_ESTORNAR_PRODUCAO at 0, a LEITOR
    // still at 1 is saved as 0. The check boxes may be disabled on screen, but their fields keep
    // their values, so they are reset here.
    campo("ESTORNAR_PRODUCAO_LEITOR").setValue(0);
    campo("ESTORNAR_PRODUCAO_MANUAL").setValue(0);
  }
  if (campo("PERMITE_EXCLUIR_DISTRIB_FIN").asFloat() == 0)
    campo("ALTERAR_DISTRIBUICAO").setValue(0);
  if (campo("PESO_MANUAL").asFloat() == 0)
    campo("OBRIGA_NUMERO_CAIXA_RECEPCAO").setValue(0);
  // These two go by the check boxes and not by the fields. Unchecked resets the mode to 'N';
  // checked leaves the mode as it is.
  if (!cbAprovacaoPagamento->Checked())
    campo("APROVACAO_MODO").setValue(QStringLiteral("N"));
  if (!cbPagamentoOrcamento->Checked())
    campo("APROVACAO_ORCAMENTO").setValue(QStringLiteral("N"));
  if (campo("PERMITE_ALTERAR_LOTE_IMP_EQTA").asFloat() == 0)
    campo("SOLICITA_SENHA_ALTERA_LOTE").setValue(0);
  // 7. The registries' ids by the codes shown (a code without a row gives none).
  const auto id = [&](const char* destino, const char* tabela, const char* coluna, const char* chave, const char* codigo) {
    // Writes to destino the id found in tabela for the code held in codigo. A null code gives a
    // null id without a lookup, so erasing a code also removes the link.
    const auto& c = campo(codigo);
    campo(destino).setValue(c.isNull() ? QVariant()
                                       : RetornaValor(QLatin1String(tabela), QLatin1String(coluna), QLatin1String(chave),
                                                      QString(), c.value()));
  };
  id("ID_FPAS", "ZORDA_RH.FPAS", "ID_FPAS", "CODIGO_FPAS", "CODIGO_FPAS");
  id("ID_ESTADO_CIVIL", "ZORDA_RH.ESTADO_CIVIL", "ID_ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL");
  id("ID_NACIONALIDADE", "ZORDA_RH.NACIONALIDADE", "ID_NACIONALIDADE", "CODIGO_NACIONALIDADE", "CODIGO_NACIONALIDADE");
  // Father and mother use the same registry as the employee; only the destination and the code
  // field differ, the key column in the table being the same.
  id("ID_NACIONALIDADE_PAI", "ZORDA_RH.NACIONALIDADE", "ID_NACIONALIDADE", "CODIGO_NACIONALIDADE", "CODIGO_NACIONALIDADE_PAI");
  id("ID_NACIONALIDADE_MAE", "ZORDA_RH.NACIONALIDADE", "ID_NACIONALIDADE", "CODIGO_NACIONALIDADE", "CODIGO_NACIONALIDADE_MAE");
  id("ID_COR_RACA", "ZORDA_RH.COR_RACA", "ID_COR_RACA", "CODIGO_COR_RACA", "CODIGO_COR_RACA");
  id("ID_VINCULO_EMPREGATICIO", "ZORDA_RH.VINCULO_EMPREGATICIO", "ID_VINCULO_EMPREGATICIO", "CODIGO_VINCULO_EMPREGATICIO",
     "CODIGO_VINCULO_EMPREGATICIO");
  id("ID_GRAU_INSTRUCAO", "ZORDA_RH.GRAU_INSTRUCAO", "ID_GRAU_INSTRUCAO", "CODIGO_GRAU_INSTRUCAO", "CODIGO_GRAU_INSTRUCAO");
  // 8. The accounting account by its number, of the company or of a company it is a branch of.
  {
    // The user types the account number, but the row stores the account's code. EMPRESA appears
    // twice in the text and is bound once by name.
    Query c;
    banco(c).sql().setText(QStringLiteral(
        "SELECT CODIGO_CONTA_CONTABIL, ATIVA, ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) POSSUI_FILHOS"
        "  FROM ZORDA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA AND (CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IN"
        " (SELECT CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = :EMPRESA))"));
    c.paramByName(QStringLiteral("CONTA")).setValue(campo("NUMERO_CONTA").value());
    c.paramByName(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    c.open();
    // No match, as with a blank number, leaves the employee without an account. A match must be
    // active and have no accounts beneath it; otherwise the post is refused.
    if (c.isEmpty()) {
      campo("CONTA_CONTABIL").clear();
    } else {
      if (c.fieldByName(QStringLiteral("ATIVA")).asFloat() != 1)
        recusa(t("A conta contábil não está ativa !"), TMsgDlgType::mtError, nullptr, nullptr);
      if (c.fieldByName(QStringLiteral("POSSUI_FILHOS")).asFloat() > 0)
        recusa(t("A conta contábil não é do último nível !"), TMsgDlgType::mtError, nullptr, nullptr);
      campo("CONTA_CONTABIL").setValue(c.field(0).value());
    }
  }
  // 9. The first exam at admission.
  const QDateTime admissao = campo("DATA_ADMISSAO").isNull() ? QDateTime() : campo("DATA_ADMISSAO").asDateTime();
  // Proposes the admission date as the last exam when the admission differs from oldDataAdmissao.
  // An exam date already entered is kept. A null admission becomes an invalid QDateTime, and two
  // invalid ones compare equal, so nothing is proposed then.
  if (admissao != oldDataAdmissao && campo("DATA_ULTIMO_EXAME").isNull())
    campo("DATA_ULTIMO_EXAME").setValue(campo("DATA_ADMISSAO").value());
  // 10. The kind of disability, only for the disabled.
  if (campo("DEFICIENTE_FISICO").asFloat() == 0)
    campo("TIPO_DEFICIENCIA").clear();
  else if (campo("DEFICIENTE_FISICO").asFloat() == 1 && campo("TIPO_DEFICIENCIA").isNull())
    recusa(t("Informar o Tipo da Deficiência !"), TMsgDlgType::mtInformation, nullptr, nullptr);
  // 11.
  if (campo("CANCELAR_ORDEM_COMPRA_GADO").isNull())
    campo("CANCELAR_ORDEM_COMPRA_GADO").setValue(campo("CANCELAR_OC_GADO").value());
  // 12.
  if (!campo("USERNAME").isNull())
    campo("USERNAME").setValue(texto("USERNAME").trimmed());
  // 13.
  if (!campo("ID_SEGURADORA").isNull() &&
      um(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.SEGURADORA WHERE ID_SEGURADORA = :ID"),
         {{QStringLiteral("ID"), campo("ID_SEGURADORA").value()}})
              .toDouble() == 0)
    recusa(t("ATENÇÃO! Seguradora não localizada. Por favor verifique."), TMsgDlgType::mtError, nullptr, nullptr);
  // 14. A dismissed employee logs in no more.
  if (texto("SITUACAO") == QLatin1String("D"))
    campo("USERNAME").clear();
}

// Sends the cached row to the database right after the post, so a post on this query doesn't stay
// pending.
void TF_Entidade2_Funcionario::depoisDeGravar(DataSet&) {
  auto& db = DataModule_Library->Database1;
  // A transaction already open, such as the master's, is joined rather than started again.
  if (!db.inTransaction())
    db.startTransaction();
  try {
    // commitUpdates settles the cache, so it comes only after the database has accepted the row.
    qryFuncionario.applyUpdates();
    qryFuncionario.commitUpdates();
  } catch (...) {
    // The rollback undoes the whole transaction, including work done in it before this post.
    // Rethrowing lets the save fail for its caller; swallowing the error would report success.
    db.rollback();
    throw;
  }
  // Also the entity master's transaction: the employee row is the users' rights, written at once.
  db.commit();
}

// Saves the row under the master's current identity, as the save button and the closing question
// both need. A refusal in the before-post handler leaves through here as an exception, while the
// returned value tells whether the role was saved.
bool TF_Entidade2_Funcionario::GravaDados() {
  PegaDadosEntidade(F_Entidade2_Detalhe->qryEntidade, entidade_);
  // The two assignments below need a row that can be written to.
  if (!editando())
    qryFuncionario.edit();
  // Copied before the post because the duplicate checks use ID_ENTIDADE and the messages quote
  // NOME.
  qryFuncionario.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(entidade_.ID);
  qryFuncionario.fieldByName(QStringLiteral("NOME")).setValue(entidade_.Nome);
  // The post applies and commits the row (after-post); then the role link, and the cache cleared.
  return GravaPapelEntidade(qryFuncionario, entidade_.ID, Contrato.ChaveTipo());
}

// Opens the entity's rows whatever their company or registration number. This precedes FormShow,
// which tests whether the query is empty.
void TF_Entidade2_Funcionario::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // B_Novo isn't offered on this form; the zero width also keeps it from taking up space.
  B_Novo->setVisible(false);
  B_Novo->setFixedWidth(0);
  PageControl1->setActivePage(tsGeral);
  AbreQuery(Contrato.IdEntidade(), 0, 0);
}

// Sets up the form each time it is shown. The steps go from general to particular: each pass over
// many controls is followed by the exceptions to it, so moving a pass further down would undo
// them.
void TF_Entidade2_Funcionario::FormShow(TComponent*) {
  // The page of rights appears for holders of the administrator role or for the user named ZORDA,
  // compared without regard to case.
  const bool permissoes = UsuarioPossuiRole(QStringLiteral("ZORDA_ADMIN")) || RetornaUsuario().toUpper() == QLatin1String("ZORDA");
  PageControl1->setPageVisible(tsPermissoes, permissoes);
  PageControl1->setPageVisible(tsFolhaPagamento, RetornaConfig(QStringLiteral("utiliza_folha_pagamento")).toInt() == 1);
  PageControl1->setActivePage(tsGeral);
  B_Retornar->setVisible(false);
  AtualizaParametros();
  // These boxes follow the right they depend on. AtualizaParametros has just set the check boxes
  // all alike, so this has to come after it.
  cbAlterarDistribuicao->setEnabled(cbPermiteExcluirDistribFin->Checked());
  cbObrigaNumeroCaixa->setEnabled(cbPesoManual->Checked());
  // The company can be chosen only while there is no saved row.
  if (qryFuncionario.state() == DataSetState::Insert || qryFuncionario.isEmpty()) {
    dbeEmpresa->setEnabled(true);
    sbEmpresa->setEnabled(true);
    pinta(dbeEmpresa, QPalette::Base);
    if (dbeEmpresa->isVisible())
      dbeEmpresa->setFocus();
  } else {
    dbeEmpresa->setEnabled(false);
    sbEmpresa->setEnabled(false);
    pinta(dbeEmpresa, QPalette::Button);
    // An existing row goes straight into edit, so the user can type at once. It also means that
    // closing the form asks about saving, even if nothing was changed.
    qryFuncionario.edit();
    if (dbeObjetoCusto->isEnabled() && dbeObjetoCusto->isVisible())
      dbeObjetoCusto->setFocus();
  }
  cbSolicitaSenhaLote->setEnabled(cbPermiteAlterarLote->Checked());
  if (Contrato.EntidadeAtiva()) {
    // Saving starts disabled, although entering edit may have just enabled it; aoMudarDados turns
    // it on at the next change of data.
    HabilitaControles(this, true);
    B_Grava->setEnabled(false);
    // HabilitaControles treats the form as a whole, so the locks for a dismissed employee and for
    // the company of a saved row are applied again after it.
    if (!qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull())
      AtualizaComponente(false);
    else if (!(qryFuncionario.state() == DataSetState::Insert || qryFuncionario.isEmpty())) {
      dbeEmpresa->setEnabled(false);
      sbEmpresa->setEnabled(false);
    }
  } else {
    // With an inactive entity the form is for viewing only, and the exit button is given back so
    // that it can be left.
    HabilitaControles(this, false);
    B_Sair->setEnabled(true);
  }
}

void TF_Entidade2_Funcionario::FormCloseQuery(TComponent*, bool& CanClose) {
  // Closes without a question when there is nothing to save: no edit under way, B_Retornar
  // showing, or an employee already dismissed. An edit still open is cancelled so that the query
  // can be closed.
  if (!editando() || B_Retornar->isVisible() || !qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull()) {
    if (qryFuncionario.isActive() && editando())
      qryFuncionario.cancel();
    CanClose = true;
    return;
  }
  switch (zorda::ui::MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                zorda::ui::MB_YESNOCANCEL | zorda::ui::MB_ICONQUESTION)) {
    case zorda::ui::IDYES:
      // Set to false first because GravaDados may leave by an exception; the form then stays open
      // with the data still in it.
      CanClose = false;
      CanClose = GravaDados();
      break;
    case zorda::ui::IDNO:
      qryFuncionario.cancel();
      CanClose = true;
      break;
    // Cancel, or dismissing the box, keeps the form open and the edit untouched.
    default:
      CanClose = false;
  }
}

// Goes back to the first page and closes the query, whose rows AbreQuery reads again when needed.
void TF_Entidade2_Funcionario::FormClose(TComponent*, TCloseAction&) {
  PageControl1->setActivePage(tsGeral);
  qryFuncionario.close();
}

void TF_Entidade2_Funcionario::FormDestroy(TComponent*) { F_Entidade2_Funcionario = nullptr; }

void TF_Entidade2_Funcionario::B_GravaClick(TComponent*) {
  // Reached with true only after the row was saved. The company is then locked as for any existing
  // row. A refused save leaves the modal result alone, so the form stays open for correction.
  if (GravaDados()) {
    setModalResult(mrOk);
    dbeEmpresa->setEnabled(false);
    sbEmpresa->setEnabled(false);
    pinta(dbeEmpresa, QPalette::Button);
  }
}

// Asks nothing here; the question about unsaved data belongs to FormCloseQuery.
void TF_Entidade2_Funcionario::B_SairClick(TComponent*) { setModalResult(mrCancel); }

// Empty because FormCreate hides B_Novo.
void TF_Entidade2_Funcionario::B_NovoClick(TComponent*) {}

}  // namespace zorda::entities
