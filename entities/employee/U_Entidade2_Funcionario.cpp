/*
 * Builds and runs the employee form of one entity. The constructor composes the SQL, lays out the
 * pages and ties each code field to its search. AbreQuery then loads one employment into
 * qryFuncionario and fills the child lists from its CODIGO_FUNCIONARIO. Edits stay in the record
 * until GravaDados posts it: antesDeGravar checks and completes the row, and depoisDeGravar writes
 * it to the database. Actions that add child data save the employee row first, since they need its
 * code. DATA_DEMISSAO, Contrato.EntidadeAtiva() and the visibility of B_Retornar together decide
 * which controls are open.
 */
#include "entities/employee/U_Entidade2_Funcionario.h"

#include "entities/master/ControlesDados.h"
#include "entities/employee/FotoFuncionario.h"
#include "entities/employee/FuncionarioComum.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/employee/U_Entidade2_Detalhe_Funcionario_Empresa.h"
#include "entities/employee/U_Entidade2_Funcionario_Empresa.h"
#include "entities/employee/U_Entidade2_Funcionario_Subordinado.h"
#include "entities/employee/U_Entidade2_Funcionario_Dependente.h"
#include "entities/master/U_Entidade_Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/Sistema.h"
#include "platform/data/dataerror.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <QGridLayout>
#include <QIntValidator>
#include <QPalette>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

// Points to the form in use. The factory registered below fills it, and both the destructor and
// FormDestroy empty it, so code that reaches the form through it must allow for null.
LibraryGlobal<TF_Entidade2_Funcionario> F_Entidade2_Funcionario;

namespace {

// The literals in this source are UTF-8 and many hold accents. Read as Latin-1, "Código" would
// come out garbled, so accented text goes through here while plain ASCII may use QStringLiteral or
// QLatin1String.
QString t(const char* s) { return QString::fromUtf8(s); }

// Loads one employment with the descriptions of its codes. The registries are left joined, so an
// empty code does not hide the employee; EMPRESA is an inner join, so a row without a company is
// not returned. For CODIGO_RE and CODIGO_EMPRESA the value 0 means any: 0 and 5 give every
// registration number in company 5. SEM_LINHA = 1 returns the columns without a row. Oracle sorts
// nulls first in descending order, so the employment without dismissal heads the result and is the
// one the form shows.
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
    "       TF.DESCRICAO DESCRICAO_TIPO_FOLHA, SI.NOME NOME_SINDICATO, TFU.DESCRICAO DESCRICAO_TIPO_FUNCIONARIO,\n"
    "       CG.DESCRICAO DESCRICAO_CARGO, CG.NUMERO_CBO, HT.DESCRICAO DESCRICAO_HORARIO_TRABALHO,\n"
    "       TP.DESCRICAO DESCRICAO_TIPO_PAGAMENTO, BA.NOME NOME_BANCO, BF.NOME NOME_BANCO_FGTS,\n"
    "       JT.DESCRICAO DESCRICAO_JORNADA_TRABALHO, CT.DESCRICAO DESCRICAO_CATEGORIA, PS.DESCRICAO DESCRICAO_PLANO_SAUDE,\n"
    "       CA.DESCRICAO DESCRICAO_CAGEDA, CD.CODIGO_CAGED || ' - ' || CD.DESCRICAO DESCRICAO_CAGEDD,\n"
    "       CDM.CODIGO_CAUSA_DEMISSAO || ' - ' || CDM.DESCRICAO CAUSA_DEMISSAO,\n"
    "       F.ID_TIPO_AVISO || ' - ' || TA.DESCRICAO DESCRICAO_TIPO_AVISO,\n"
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
    "  LEFT JOIN ZORDA_RH.TIPO_FOLHA TF ON TF.ID_TIPO_FOLHA = F.ID_TIPO_FOLHA\n"
    "  LEFT JOIN ZORDA_RH.SINDICATO SI ON SI.ID_SINDICATO = F.ID_SINDICATO\n"
    "  LEFT JOIN ZORDA_RH.TIPO_FUNCIONARIO TFU ON TFU.ID_TIPO_FUNCIONARIO = F.ID_TIPO_FUNCIONARIO\n"
    "  LEFT JOIN ZORDA_RH.CARGO CG ON CG.ID_CARGO = F.ID_CARGO\n"
    "  LEFT JOIN ZORDA_RH.HORARIO_TRABALHO HT ON HT.ID_HORARIO_TRABALHO = F.ID_HORARIO_TRABALHO\n"
    "  LEFT JOIN ZORDA_RH.TIPO_PAGAMENTO TP ON TP.ID_TIPO_PAGAMENTO = F.ID_TIPO_PAGAMENTO\n"
    "  LEFT JOIN ZORDA_FIN.BANCO BA ON BA.CODIGO_BANCO = F.CODIGO_BANCO\n"
    "  LEFT JOIN ZORDA_FIN.BANCO BF ON BF.CODIGO_BANCO = F.CODIGO_BANCO_FGTS\n"
    "  LEFT JOIN ZORDA_RH.JORNADA_TRABALHO JT ON JT.ID_JORNADA_TRABALHO = F.ID_JORNADA_TRABALHO\n"
    "  LEFT JOIN ZORDA_RH.CATEGORIA_TRABALHADOR CT ON CT.ID_CATEGORIA_TRABALHADOR = F.ID_CATEGORIA_TRABALHADOR\n"
    "  LEFT JOIN ZORDA_RH.PLANO_SAUDE PS ON PS.ID_PLANO_SAUDE = F.ID_PLANO_SAUDE\n"
    "  LEFT JOIN ZORDA_RH.CAGED CA ON CA.ID_CAGED = F.ID_CAGED_ADMISSAO\n"
    "  LEFT JOIN ZORDA_RH.CAGED CD ON CD.ID_CAGED = F.ID_CAGED_DEMISSAO\n"
    "  LEFT JOIN ZORDA_RH.CAUSA_DEMISSAO CDM ON CDM.ID_CAUSA_DEMISSAO = F.ID_CAUSA_DEMISSAO\n"
    "  LEFT JOIN ZORDA_RH.TIPO_AVISO TA ON TA.ID_TIPO_AVISO = F.ID_TIPO_AVISO\n"
    " WHERE F.ID_ENTIDADE = :ID_ENTIDADE\n"
    "   AND F.CODIGO_RE = DECODE(:CODIGO_RE, 0, F.CODIGO_RE, :CODIGO_RE)\n"
    "   AND F.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, F.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
    "   AND F.TIPO = 'PR'\n"
    "   AND :SEM_LINHA = 0\n"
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
// Also written by the update: the payroll, document and dismissal columns the form holds.
const char* const kColunasFolha[] = {
    "ID_TIPO_FOLHA", "ID_SINDICATO", "ID_TIPO_FUNCIONARIO", "ID_CARGO", "ID_HORARIO_TRABALHO", "ID_TIPO_PAGAMENTO",
    "CODIGO_BANCO", "CODIGO_AGENCIA", "DIGITO_AGENCIA", "CONTA_BANCARIA", "DIGITO_CONTA_BANCARIA", "ID_JORNADA_TRABALHO",
    "ID_CATEGORIA_TRABALHADOR", "ID_PLANO_SAUDE", "ID_CAGED_ADMISSAO", "ESTAGIARIO", "SALARIO_CONTRATUAL",
    "DATA_INICIO_EXPERIENCIA", "DATA_FINAL_EXPERIENCIA", "DIAS_PRORROGACAO", "DATA_INICIO_PRORROGACAO",
    "DATA_FINAL_PRORROGACAO", "APRENDIZ", "CONTRIBUICAO_SINDICAL_ADMISSAO", "POSSUI_ADICIONAL_PERICULOSIDAD",
    "POSSUI_ADICIONAL_INSALUBRIDADE", "CONTRIBUI_PREVIDENCIA", "CONTRIBUI_MENSALIDADE", "UTILIZA_VALE_TRANSPORTE",
    "RECEBE_CESTA_BASICA", "CARTAO_PONTO_AUTOMATICO", "UTILIZA_VALE_REFEICAO", "RECEBE_GRATIFICACAO_FUNCAO",
    "ID_CAUSA_DEMISSAO", "ID_TIPO_AVISO", "ID_CAGED_DEMISSAO", "DATA_AVISO_PREVIO", "NUMERO_CARTEIRA_TRABALHO",
    "SERIE_CARTEIRA_TRABALHO", "DATA_EMISSAO_CARTEIRA", "UF_EMISSAO_CARTEIRA", "NOME_PAI", "LOCAL_NASCIMENTO",
    "UF_NASCIMENTO", "NUMERO_CARTEIRA_RESERVISTA", "CATEGORIA_RESERVISTA", "TITULO_ELEITOR", "ZONA_TITULO_ELEITOR",
    "SECAO_TITULO_ELEITOR", "DATA_CHEGADA", "NATURALIZADO", "NOME_CONJUGE", "CONTA_FGTS", "NUMERO_REGISTRO",
    "NUMERO_CHAPEIRA", "NUMERO_CARTAO", "CODIGO_BANCO_FGTS", "CODIGO_AGENCIA_FGTS", "DIGITO_AGENCIA_FGTS",
    "DIGITO_CONTA_FGTS", "NUMERO_FOLHA", "GRUPO_SANGUINEO", "ORGAO_EMISSOR_RG", "DATA_EMISSAO_RG", "UF_EMISSAO_RG",
    "DATA_VALIDADE_CNH", "CODIGO_SEGURO", "DATA_VIGENCIA_SEGURO", "CUSTO_HORA_NORMAL", "CUSTO_HORA_EXTRA",
    "CUSTO_HORA_TERCEIRO"};
// These columns go into the INSERT but not into the SET list of the UPDATE. A change made to one
// of them on an existing row is therefore not stored by this form; SALARIO, for instance, is shown
// read-only for that reason among others.
const char* const kSoInsercao[] = {"TIPO_FUNCIONARIO", "CODIGO_ESTABELECIMENTO", "CODIGO_SECAO", "GERENTE_VENDAS",
                                   "APONTAMENTO_BIS", "MOTIVO_DEMISSAO", "SALARIO"};

// The rights and payroll flags of a new row that start at 1; every other one starts at 0.
const char* const kFlagsUm[] = {"VISUALIZA_PEDIDOS_USUARIO", "PERMITE_ALTERAR_DATA_IMPRESSA", "CANCELAR_ORDEM_COMPRA_GADO",
                                "CTE_PERMITIR_FATURAR", "PERMITE_REABRIR_PEDIDO", "PERMITE_INCLUIR_AGENTE",
                                "PERMITE_ALTERAR_KM_NEGOCIADO", "PERMITE_INF_QTDE_GANCHOS_ROMAN",
                                "PERMITE_INF_QTDE_PALLET_ROMAN", "PERMITE_REABRIR_REQ_PRODUTO",
                                "PERMITE_GERAR_ROM_TELA_PEDIDO", "RECEBE_ADIANTAMENTO_SALARIAL", "RECEBE_HORA_EXTRA",
                                "CONTRIBUI_CONFEDERATIVA", "CONTRIBUI_SINDICAL"};
// Written by depoisDeInserir before kFlagsUm. Should a column ever stand in both lists, the later
// 1 would win, so moving a default from one list to the other means removing it from the first.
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

const char* const kPesquisaEmpresa =
    "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_FIS.Empresa";

using funcionario::banco;
using funcionario::pinta;
using funcionario::proximoRE;
using funcionario::um;
using funcionario::vazio;

// Runs while the program or library loads, before any form exists, and registers the factory for
// the employee role. The returned true has no meaning of its own: it gives the constant something
// to be initialised with. The factory also stores the new form in F_Entidade2_Funcionario, so the
// global is set as soon as the form is created by role.
const bool registrado = [] {
  RegistraFormularioPapel(PapelEntidade::Funcionario, [](TComponent* owner) -> TForm* {
    auto* f = zorda::ui::create<TF_Entidade2_Funcionario>(owner);
    F_Entidade2_Funcionario = f;
    return f;
  });
  return true;
}();

}  // namespace

// Works in a fixed order: SQL texts, dataset events, then pages and editors, then the searches
// that need those editors. No row is loaded here; FormCreate makes the first AbreQuery. Contrato
// receives the query and the data source by reference, and the handlers capture this, so the form
// has to outlive all of them.
TF_Entidade2_Funcionario::TF_Entidade2_Funcionario(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Funcionario")),
      Contrato(*this, qryFuncionario, dsFuncionario, PapelEntidade::Funcionario) {
  (void)registrado;
  setCaption(t("Funcionário"));
  resize(860, 560);
  banco(qryFuncionario).sql().setText(QString::fromUtf8(kFuncionario));
  // With cached updates a post changes only the local cache. The statements composed below reach
  // the database when depoisDeGravar passes the query on, which is why the after-post handler must
  // stay connected.
  qryFuncionario.setCachedUpdates(true);
  qryFuncionario.setUpdateObject(&usqlFuncionario);
  {
    // Three parallel lists grow from the same column names. NOME, for example, adds "NOME" to
    // cols, ":NOME" to params and "NOME = :NOME" to sets. The entries of cols and params must keep
    // the same order, because the INSERT pairs them by position.
    QStringList cols, params, sets;
    QStringList todas;
    for (const char* c : kColunas) todas << QLatin1String(c);
    for (const char* c : kColunasFolha) todas << QLatin1String(c);
    for (const PermissaoFuncionario& p : PermissoesFuncionario()) todas << QLatin1String(p.Coluna);
    // The list of permissions can name a column that kColunas already holds, as
    // MODO_EMISSAO_DOCUMENTO_EDOC shows. Oracle refuses a statement that names one column twice,
    // so repeated names have to go before the texts are built.
    todas.removeDuplicates();
    for (const QString& c : todas) {
      cols << c;
      params << u':' + c;
      sets << c + QStringLiteral(" = :") + c;
    }
    // Two columns do not take the parameter of their own name. DATA_NASCIMENTO is stored from
    // NASCIMENTO_ENTIDADE, the date read from the entity, so the employee row follows the entity's
    // date at each save. LIBERACAO_MODO is stored as 'N' when the record holds null.
    cols << QStringLiteral("DATA_NASCIMENTO") << QStringLiteral("LIBERACAO_MODO");
    params << QStringLiteral(":NASCIMENTO_ENTIDADE") << QStringLiteral("NVL(:LIBERACAO_MODO, 'N')");
    sets << QStringLiteral("DATA_NASCIMENTO = :NASCIMENTO_ENTIDADE") << QStringLiteral("LIBERACAO_MODO = NVL(:LIBERACAO_MODO, 'N')");
    // Added to cols and params after the loop above has finished with sets, which is what keeps
    // these columns out of the UPDATE.
    for (const char* c : kSoInsercao) {
      cols << QLatin1String(c);
      params << u':' + QLatin1String(c);
    }
    // A constant instead of a parameter: a new row starts with 0 here and the UPDATE does not
    // mention the column, so a value given later by other means survives a save from this form.
    cols << QStringLiteral("ALTERAR_FINANCEIRO_MATRICULA");
    params << QStringLiteral("0");
    usqlFuncionario.insertSql().setText(QStringLiteral("INSERT /*PRG #4375*/ INTO ZORDA_RH.FUNCIONARIO (%1) VALUES (%2)")
                                            .arg(cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    // The SET list also writes CODIGO_FUNCIONARIO, so the WHERE uses the separate parameter
    // OLD_CODIGO_FUNCIONARIO to find the row. Using the same parameter for both would look for the
    // new code instead of the stored one.
    usqlFuncionario.modifySql().setText(
        QStringLiteral("UPDATE /*PRG #4375*/ ZORDA_RH.FUNCIONARIO SET %1 WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO")
            .arg(sets.join(QStringLiteral(", "))));
    usqlFuncionario.deleteSql().setText(QStringLiteral(
        "DELETE /*PRG #4375*/ FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO"));
  }
  // One flag per company, read again by AtualizaParametros and each time the user leaves a main
  // page. fpasPersonalizavel takes it to open or lock the FPAS field; a company without a
  // parameter row counts as locked.
  banco(qryParametroFolha).sql().setText(
      QStringLiteral("SELECT PERMITE_PERSONALIZAR_FPAS FROM ZORDA_RH.PARAMETRO_FOLHA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));

  // The life of a record passes through these three handlers: depoisDeInserir fills the defaults
  // of a new row, antesDeGravar validates and may stop the post, and depoisDeGravar sends the
  // accepted row to the database.
  qryFuncionario.afterInsert = [this](DataSet& ds) { depoisDeInserir(ds); };
  qryFuncionario.beforePost = [this](DataSet& ds) { antesDeGravar(ds); };
  qryFuncionario.afterPost = [this](DataSet& ds) { depoisDeGravar(ds); };
  qryFuncionario.onUpdateError = [](DataSet&, const zorda::data::DataError& e, zorda::data::UpdateKind,
                                    zorda::data::UpdateAction& acao) {
    // The database's own text is added below the general message, so the user sees which
    // constraint or trigger refused the row. Abort then gives up the update rather than skipping
    // over the failed record.
    MessageDlg(t("Erro durante a gravação dos dados.") + u'\n' + e.text(), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    acao = zorda::data::UpdateAction::Abort;
  };
  {
    // The handler already on the data source is kept and called first. Assigning a new one without
    // it would cut off whatever was attached before, such as the role contract that was given this
    // source. The same is done for onStateChange below.
    auto anterior = dsFuncionario.onDataChange;
    dsFuncionario.onDataChange = [this, anterior](zorda::data::DataSource& ds, zorda::data::Field* f) {
      if (anterior)
        anterior(ds, f);
      aoMudarDados();
    };
    auto anteriorEstado = dsFuncionario.onStateChange;
    // A state change has to be followed as well as a data change: going from browse to edit moves
    // no value, yet it is what may turn the save button on.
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
  tsDocumentos = new TTabSheet(this, PageControl1, QStringLiteral("tsDocumentos"), QStringLiteral("Documentos"));
  tsManutencao = new TTabSheet(this, PageControl1, QStringLiteral("tsManutencao"), t("Manutenção Industrial"));
  tsFolhaPagamento = new TTabSheet(this, PageControl1, QStringLiteral("tsFolhaPagamento"), QStringLiteral("Folha Pagamento"));
  tsPermissoes = new TTabSheet(this, PageControl1, QStringLiteral("tsPermissoes"), t("Permissões"));
  auto* gGeral = new QGridLayout(tsGeral);
  auto* gFolha = new QGridLayout(tsFolhaPagamento);
  auto* gPerm = new QGridLayout(tsPermissoes);
  pcFolha = new TPageControl(this, tsFolhaPagamento, QStringLiteral("pcFolha"));
  gFolha->addWidget(pcFolha, 0, 0);
  tsIdentificacao = new TTabSheet(this, pcFolha, QStringLiteral("tsIdentificacao"), t("Identificação"));
  auto* gIdent = new QGridLayout(tsIdentificacao);

  // Every editor made here is bound to the employee record. The last argument makes it read-only,
  // used for joined descriptions and for values kept elsewhere, such as NOME, which GravaDados
  // copies from the entity.
  const auto edit = [&](QWidget* pai, const char* nome, const char* campo, bool leitura = false) {
    return editDados(this, pai, nome, &dsFuncionario, campo, leitura);
  };
  const auto caixa = [&](QWidget* pai, const char* nome, const char* campo, const char* titulo) {
    return caixaDados(this, pai, nome, &dsFuncionario, campo, t(titulo));
  };
  // Lays one line of a form: label in column 0, editor in column 1, then up to two more widgets.
  // "Empresa" thus gets its code in column 1, the search button in 2 and the company name in 3.
  // The label takes the parent of the first editor, so it lands in the same page or group box
  // without being told.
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
  const auto botao = [&](QWidget* pai, const char* nome) {
    return new TSpeedButton(this, pai, QLatin1String(nome), QStringLiteral("..."));
  };
  dbeReferencia = edit(tsGeral, "dbeReferencia", "REFERENCIA_NUMERICA");
  dbeReferencia->setMaxLength(6);
  btnProximaReferencia = new TSpeedButton(this, tsGeral, QStringLiteral("btnProximaReferencia"), QStringLiteral("+"));
  btnProximaReferencia->setHint(t("Gerar próximo código  Referência Numérica"));
  linha(gGeral, 2, "Referência Numérica", dbeReferencia, btnProximaReferencia);
  dbeObjetoCusto = edit(tsGeral, "dbeObjetoCusto", "CODIGO_OBJETO_CUSTO");
  sbObjetoCusto = botao(tsGeral, "sbObjetoCusto");
  dbeDescricaoObjetoCusto = edit(tsGeral, "dbeDescricaoObjetoCusto", "DESCRICAO_OBJETO_CUSTO", true);
  linha(gGeral, 3, "Objeto de Custo", dbeObjetoCusto, sbObjetoCusto, dbeDescricaoObjetoCusto);
  // NUMERO_CONTA is the account's number, joined from CONTA_CONTABIL for the user to type. The
  // employee row stores the account's key in the column CONTA_CONTABIL, and antesDeGravar turns
  // one into the other at save.
  dbeConta = edit(tsGeral, "dbeConta", "NUMERO_CONTA");
  sbConta = botao(tsGeral, "sbConta");
  linha(gGeral, 4, "Conta Contábil", dbeConta, sbConta, edit(tsGeral, "dbeDescricaoConta", "DESCRICAO_CONTA", true));
  dbeUsername = edit(tsGeral, "dbeUsername", "USERNAME");
  sbUsername = botao(tsGeral, "sbUsername");
  linha(gGeral, 5, "\"User name\"", dbeUsername, sbUsername);
  dbeCodigoFuncao = edit(tsGeral, "dbeCodigoFuncao", "CODIGO_FUNCAO");
  TSpeedButton* sbCodigoFuncao = botao(tsGeral, "sbCodigoFuncao");
  linha(gGeral, 6, "Código Função", dbeCodigoFuncao, sbCodigoFuncao, edit(tsGeral, "dbeDescricaoFuncaoGeral", "DESCRICAO_FUNCAO", true));
  rgSituacao = new TDBRadioGroup(this, tsGeral, QStringLiteral("rgSituacao"), t("Situação"));
  rgSituacao->setItems({QStringLiteral("Ativo"), QStringLiteral("Desligado")});
  // Stored values in the order of the items above: "Ativo" writes A and "Desligado" writes D. The
  // two lists must be changed together. Saving with D also makes antesDeGravar empty USERNAME.
  rgSituacao->Values = {QStringLiteral("A"), QStringLiteral("D")};
  rgSituacao->setDataSource(&dsFuncionario);
  rgSituacao->setDataField(QStringLiteral("SITUACAO"));
  gGeral->addWidget(rgSituacao, 7, 0, 1, 4);
  cbDeficiente = caixa(tsGeral, "cbDeficiente", "DEFICIENTE_FISICO", "Deficiente Físico");
  gGeral->addWidget(cbDeficiente, 8, 0, 1, 2);
  {
    auto* grupo = new TGroupBox(this, tsGeral, QStringLiteral("gbAssinatura"), QStringLiteral("Assinatura"));
    auto* ga = new QGridLayout(grupo);
    imgAssinatura = new TImagemAssinatura(this, grupo, QStringLiteral("imgAssinatura"));
    imgAssinatura->setDataSource(&dsFuncionario);
    imgAssinatura->setDataField(QStringLiteral("ASSINATURA"));
    imgAssinatura->setMinimumSize(200, 60);
    ga->addWidget(imgAssinatura, 0, 0);
    gGeral->addWidget(grupo, 9, 0, 1, 4);
    // The employee row is secured before the file is chosen, because the signature is stored under
    // its code. This means pending edits are saved even when the user then leaves the file dialog
    // without choosing anything.
    imgAssinatura->OnDblClick = [this](TComponent*) {
      garanteLinha();
      const QString arquivo = EscolheAssinaturaFuncionario();
      if (!arquivo.isEmpty())
        GravaAssinatura(arquivo);
    };
  }
  // Every edit of "Geral" takes upper case.
  for (TDBEdit* e : {dbeEmpresa, dbeReferencia, dbeObjetoCusto, dbeConta, dbeUsername, dbeCodigoFuncao})
    e->CharCase = TEditCharCase::ecUpperCase;

  // ---- "Documentos"
  auto* gDoc = new QGridLayout(tsDocumentos);
  dbePis = edit(tsDocumentos, "dbePis", "NUMERO_PIS");
  linha(gDoc, 0, "Pis/Pasep", dbePis);
  // Identity card, driving licence, insurance and photo each in a group of its own.
  const auto grupo = [&](const char* nome, const char* titulo, int l, int c, int linhas = 1) {
    // Makes a titled box in column c with its own layout and returns both, so the caller can place
    // editors inside the box with linha. The last argument is the number of grid rows the box
    // covers.
    auto* gb = new TGroupBox(this, tsDocumentos, QLatin1String(nome), t(titulo));
    gDoc->addWidget(gb, l, c, linhas, 1);
    return std::make_pair(gb, new QGridLayout(gb));
  };
  // Declared outside the block that creates them because the searches are connected further down,
  // once all the editors exist. The same holds for the insurer's pair below.
  TDBEdit* dbeUfEmissaoRg = nullptr;
  TSpeedButton* sbUfEmissaoRg = nullptr;
  {
    auto [gb, gg] = grupo("gbCarteiraIdentidade", "Carteira de Identidade", 1, 0);
    // The identity number belongs to the entity and is shown only. The issuer, date and state
    // beside it are columns of the employee row and can be edited here.
    linha(gg, 0, "Número", edit(gb, "dbeRg", "RG_INSCRICAO", true));
    linha(gg, 1, "Órgão Emissor", edit(gb, "dbeOrgaoEmissor", "ORGAO_EMISSOR_RG"));
    linha(gg, 2, "Data Emissão", edit(gb, "dbeDataEmissaoRg", "DATA_EMISSAO_RG"));
    dbeUfEmissaoRg = edit(gb, "dbeUfEmissaoRg", "UF_EMISSAO_RG");
    sbUfEmissaoRg = botao(gb, "sbUfEmissaoRg");
    linha(gg, 3, "UF Emissão", dbeUfEmissaoRg, sbUfEmissaoRg);
  }
  {
    auto [gb, gg] = grupo("gbCarteiraHabilitacao", "Carteira de Habilitação", 2, 0);
    dbeCnh = edit(gb, "dbeCnh", "CNH");
    linha(gg, 0, "CNH", dbeCnh, edit(gb, "dbeValidadeCnh", "DATA_VALIDADE_CNH"));
  }
  TDBEdit* dbeSeguradora = nullptr;
  TSpeedButton* sbSeguradora = nullptr;
  {
    auto [gb, gg] = grupo("gbSeguro", "Seguro", 3, 0);
    dbeSeguradora = edit(gb, "dbeSeguradora", "ID_SEGURADORA");
    sbSeguradora = botao(gb, "sbSeguradora");
    linha(gg, 0, "Seguradora", dbeSeguradora, sbSeguradora, edit(gb, "dbeNomeSeguradora", "NOME_SEGURADORA", true));
    linha(gg, 1, "Código ", edit(gb, "dbeCodigoSeguro", "CODIGO_SEGURO"));
    linha(gg, 2, "Vigência ", edit(gb, "dbeVigenciaSeguro", "DATA_VIGENCIA_SEGURO"));
  }
  {
    // Placed in the second column and four rows high, the photo stands beside the PIS line in row
    // 0 and the three boxes in rows 1 to 3.
    auto [gb, gg] = grupo("gbFoto", " Foto ", 0, 1, 4);
    gb->setToolTip(QStringLiteral("Duplo click para selecionar a foto"));
    // Unlike the signature, the photo is not bound to the data source. CarregaFoto fills it when
    // the documents page is entered and again after a new photo is stored.
    imgFoto = new TImagemFoto(this, gb, QStringLiteral("imgFoto"));
    imgFoto->setToolTip(QStringLiteral("Duplo click para selecionar a foto"));
    imgFoto->setMinimumSize(120, 120);
    gg->addWidget(imgFoto, 0, 0);
  }
  // Pending edits are saved before the file dialog opens, so the photo has a stored employee to
  // belong to. GravaFoto repeats the test itself, which costs nothing when the record is no longer
  // in edit.
  imgFoto->OnDblClick = [this](TComponent*) {
    if (editando())
      GravaDados();
    const QString arquivo = EscolheFotoFuncionario();
    if (!arquivo.isEmpty())
      GravaFoto(arquivo);
  };

  // ---- "Manutenção Industrial"
  {
    auto* g = new QGridLayout(tsManutencao);
    linha(g, 0, "Custo da Hora Normal", edit(tsManutencao, "dbeCustoHoraNormal", "CUSTO_HORA_NORMAL"));
    linha(g, 1, "Custo da Hora Extra", edit(tsManutencao, "dbeCustoHoraExtra", "CUSTO_HORA_EXTRA"));
    linha(g, 2, "Custo da Hora Terceiro", edit(tsManutencao, "dbeCustoHoraTerceiro", "CUSTO_HORA_TERCEIRO"));
  }

  // ---- code fields with their lookups
  const auto liga = [this](TDBEdit* e, TSpeedButton* b, const QString& codigo, const QString& sql, int resultado,
                           std::function<void()> saida, std::function<QString()> sqlDaLinha = {}) {
    // Connects one code field with its search button, its list and what happens on leaving it. The
    // description of the connection is kept in campos_, which fpasPersonalizavel later walks
    // through, and the editor is entered in codigos_ under its column name for EditCodigo.
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &qryFuncionario;
    c.CampoCodigo = codigo;
    c.Edit = e;
    c.Botao = b;
    c.Sql = sql;
    c.SqlDaLinha = std::move(sqlDaLinha);
    c.ResultField = resultado;
    // Picks a column other than the result as the one to search by. For the state list, "Nome" and
    // "U.F." with result 2, this gives 1: the user searches by name and receives the state's code.
    // When the result is column 1, as with insurers, the search uses column 2.
    c.DefaultField = resultado == 1 ? 2 : 1;
    c.Saida = std::move(saida);
    c.Liga();
    codigos_[codigo] = e;
  };
  // The list text is built from the current record each time, so Sql stays empty and the second
  // function supplies it. On leaving the field, dbeObjetoCustoExit reads the description and
  // refuses an inactive object.
  liga(dbeObjetoCusto, sbObjetoCusto, QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), 2,
       [this] { dbeObjetoCustoExit(dbeObjetoCusto); }, [this] {
         // Only the cost objects not yet allowed to the employee.
         const QVariant f = qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value();
         // A record without an employee code puts the word NULL in the text. Nothing equals NULL,
         // so the inner SELECT returns no row, NOT IN excludes nothing and all active cost objects
         // are offered. With code 812 the objects already linked to employee 812 are left out.
         return t("SELECT DESCRICAO \"Descrição\", CODIGO_OBJETO_CUSTO \"Código\" FROM ZORDA_GER.Objeto_Custo WHERE ATIVO = 1"
                  " AND CODIGO_OBJETO_CUSTO NOT IN (SELECT CODIGO_OBJETO_CUSTO FROM ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO"
                  " WHERE CODIGO_FUNCIONARIO = %1)")
             .arg(f.isNull() ? QStringLiteral("NULL") : QString::number(f.toLongLong()));
       });
  // Offers database users, not rows of an application table: sys.sysauth$ pairs each grantee with
  // the role it was given, so users granted ZORDA_USER directly are listed. The schema owner ZORDA
  // is taken out of the list.
  liga(dbeUsername, sbUsername, QStringLiteral("USERNAME"),
       QStringLiteral("SELECT name USERNAME, user# USER_ID FROM sys.user$ WHERE exists (select * from sys.sysauth$ privs,"
                      " sys.user$ role where privs.grantee# = user$.user# and privs.privilege# = role.user# and"
                      " role.name = 'ZORDA_USER') AND name <> 'ZORDA'"),
       1, [this] { dbeUsernameExit(dbeUsername); });
  liga(dbeConta, sbConta, QStringLiteral("NUMERO_CONTA"), QString(), 2,
       [this] {
         // The final true lets an emptied account number through to saidaCodigo. No account equals
         // null, so the description beside it is cleared as well instead of staying from the
         // previous account.
         if (editando())
           saidaCodigo(QStringLiteral("ZORDA_FIS.conta_contabil"), QStringLiteral("conta"), QStringLiteral("NUMERO_CONTA"),
                       {{QStringLiteral("DESCRICAO_CONTA"), QStringLiteral("descricao")}}, true);
       },
       [this] {
         const QVariant e = qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
         const QString empresa = e.isNull() ? QStringLiteral("NULL") : QString::number(e.toLongLong());
         // Offers the accounts that the save will accept: active, without child accounts, and
         // owned by the employee's company or by a company it is a branch of. One call to arg
         // fills both %1 marks. Without a company they become NULL and the list is empty. Result
         // column 2 is the account's number, since the key in column 4 is found only at save.
         return t("SELECT DESCRICAO \"Descrição\", CONTA \"Conta\", CLASSIFICACAO \"Classificação\","
                  " CODIGO_CONTA_CONTABIL \"Código\" FROM ZORDA_FIS.CONTA_CONTABIL"
                  " WHERE ZORDA_FIS.PKG_CONTA_CONTABIL.possui_filhos(CODIGO_CONTA_CONTABIL) = 0 AND ATIVA = 1"
                  " AND (CODIGO_EMPRESA = %1 OR CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL"
                  " WHERE CODIGO_EMPRESA_FILIAL = %1))")
             .arg(empresa);
       });
  // The empty exit function is needed because the state has no description next to it to refresh.
  liga(dbeUfEmissaoRg, sbUfEmissaoRg, QStringLiteral("UF_EMISSAO_RG"),
       QStringLiteral("SELECT NOME \"Nome\", UF \"U.F.\" FROM ZORDA_MAT.ESTADO"), 2, [] {});
  // Here the stored key itself is typed and picked, so no translation is needed at save. Clearing
  // the key also clears the insurer's name, and antesDeGravar refuses a key that no insurer has.
  liga(dbeSeguradora, sbSeguradora, QStringLiteral("ID_SEGURADORA"),
       t("SELECT ID_SEGURADORA \"Código\", NOME \"Nome\" FROM ZORDA_FIS.SEGURADORA"), 1, [this] {
         if (editando())
           saidaCodigo(QStringLiteral("ZORDA_FIS.SEGURADORA"), QStringLiteral("ID_SEGURADORA"), QStringLiteral("ID_SEGURADORA"),
                       {{QStringLiteral("NOME_SEGURADORA"), QStringLiteral("NOME")}}, true);
       });
  liga(dbeCodigoFuncao, sbCodigoFuncao, QStringLiteral("CODIGO_FUNCAO"),
       t("SELECT DESCRICAO \"Descrição\", CODIGO_FUNCAO \"Código\" FROM ZORDA_RH.FUNCAO"), 2, [this] {
         if (editando())
           saidaCodigo(QStringLiteral("ZORDA_RH.FUNCAO"), QStringLiteral("CODIGO_FUNCAO"), QStringLiteral("CODIGO_FUNCAO"),
                       {{QStringLiteral("DESCRICAO_FUNCAO"), QStringLiteral("DESCRICAO")}}, false);
       });
  // The button writes the next free reference into the record; nothing is reserved by that, so the
  // number is checked again when the row is posted.
  btnProximaReferencia->OnClick = [this](TComponent* s) { btnProximaReferenciaClick(s); };
  dbePis->OnExit = [this](TComponent* s) { dbePisExit(s); };

  B_Retornar = new TButton(this, tsGeral, QStringLiteral("B_Retornar"), QStringLiteral("Retornar"));
  btnReadmitir = new TButton(this, tsGeral, QStringLiteral("btnReadmitir"), t("Readmissão"));
  btnExibirDetalhes = new TButton(this, tsGeral, QStringLiteral("btnExibirDetalhes"), QStringLiteral("Exibir Detalhes"));
  gGeral->addWidget(B_Retornar, 10, 0);
  gGeral->addWidget(btnReadmitir, 10, 1);
  gGeral->addWidget(btnExibirDetalhes, 10, 2);
  B_Retornar->setText(QStringLiteral("&Retornar ao funcionário principal"));
  B_Retornar->setToolTip(QStringLiteral("Fechar a tela"));
  btnReadmitir->setText(t("Readmitir Funcionário"));
  B_Retornar->OnClick = [this](TComponent* s) { B_RetornarClick(s); };
  btnReadmitir->OnClick = [this](TComponent* s) { btnReadmitirClick(s); };
  btnExibirDetalhes->OnClick = [this](TComponent* s) { btnExibirDetalhesClick(s); };

  dbeCodigoRE = edit(tsIdentificacao, "dbeCodigoRE", "CODIGO_RE");
  linha(gIdent, 0, "Número Registro", dbeCodigoRE);
  {
    // One entry per search line of the page, so that a new payroll code needs a new entry and not
    // new code. It holds the label, the editor's name, the record's column, the list's SQL with
    // its result column counted from 1, and the table and key from which the descriptions are read
    // on leaving the field.
    struct Pesquisa {
      const char* Rotulo;
      const char* Edit;
      const char* Codigo;
      const char* Sql;
      int Resultado;
      const char* Tabela;
      const char* Chave;
      std::vector<std::pair<QString, QString>> Descricoes;  // the record's column, the table's
      // Tells the exit to run for an emptied code too, which then clears the descriptions. FPAS is
      // the one entry that asks for it.
      bool TambemNulo;
    };
    const auto d = [](const char* a, const char* b) { return std::make_pair(QLatin1String(a), QLatin1String(b)); };
    // The order of the entries is the order of the lines on the page. Each needs at least one
    // description, because the first one is shown beside the code. "Categoria Trabalhador" returns
    // its third column: the list shows the category's code to the user, while the record keeps the
    // id.
    const Pesquisa pesquisas[] = {
        {"Tipo Folha", "dbeTipoFolha", "ID_TIPO_FOLHA",
         "SELECT DESCRICAO \"Descrição\", ID_TIPO_FOLHA \"Código\" FROM ZORDA_RH.TIPO_FOLHA", 2, "ZORDA_RH.TIPO_FOLHA",
         "ID_TIPO_FOLHA", {d("DESCRICAO_TIPO_FOLHA", "DESCRICAO")}, false},
        {"Sindicato", "dbeSindicato", "ID_SINDICATO", "SELECT NOME \"Nome\", ID_SINDICATO \"Código\" FROM ZORDA_RH.SINDICATO", 2,
         "ZORDA_RH.SINDICATO", "ID_SINDICATO", {d("NOME_SINDICATO", "NOME")}, false},
        {"Tipo", "dbeTipoFuncionario", "ID_TIPO_FUNCIONARIO",
         "SELECT DESCRICAO \"Descrição\", ID_TIPO_FUNCIONARIO \"Código\" FROM ZORDA_RH.TIPO_FUNCIONARIO", 2,
         "ZORDA_RH.TIPO_FUNCIONARIO", "ID_TIPO_FUNCIONARIO", {d("DESCRICAO_TIPO_FUNCIONARIO", "DESCRICAO")}, false},
        {"Cargo", "dbeCargo", "ID_CARGO", "SELECT DESCRICAO \"Descrição\", ID_CARGO \"Código\" FROM ZORDA_RH.CARGO", 2,
         "ZORDA_RH.CARGO", "ID_CARGO", {d("DESCRICAO_CARGO", "DESCRICAO"), d("NUMERO_CBO", "NUMERO_CBO")}, false},
        {"Horário", "dbeHorario", "ID_HORARIO_TRABALHO",
         "SELECT DESCRICAO \"Descrição\", ID_HORARIO_TRABALHO \"Código\" FROM ZORDA_RH.HORARIO_TRABALHO", 2,
         "ZORDA_RH.HORARIO_TRABALHO", "ID_HORARIO_TRABALHO", {d("DESCRICAO_HORARIO_TRABALHO", "DESCRICAO")}, false},
        {"Grau Instrução", "dbeGrauInstrucao", "CODIGO_GRAU_INSTRUCAO",
         "SELECT DESCRICAO \"Descrição\", CODIGO_GRAU_INSTRUCAO \"Código\" FROM ZORDA_RH.GRAU_INSTRUCAO", 2,
         "ZORDA_RH.GRAU_INSTRUCAO", "CODIGO_GRAU_INSTRUCAO", {d("DESCRICAO_GRAU_INSTRUCAO", "DESCRICAO")}, false},
        {"Tipo Pagamento", "dbeTipoPagamento", "ID_TIPO_PAGAMENTO",
         "SELECT DESCRICAO \"Descrição\", ID_TIPO_PAGAMENTO \"Código\" FROM ZORDA_RH.TIPO_PAGAMENTO", 2,
         "ZORDA_RH.TIPO_PAGAMENTO", "ID_TIPO_PAGAMENTO", {d("DESCRICAO_TIPO_PAGAMENTO", "DESCRICAO")}, false},
        {"Banco", "dbeBanco", "CODIGO_BANCO", "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ZORDA_FIN.BANCO", 2,
         "ZORDA_FIN.BANCO", "CODIGO_BANCO", {d("NOME_BANCO", "NOME")}, false},
        {"Vínculo", "dbeVinculo", "CODIGO_VINCULO_EMPREGATICIO",
         "SELECT DESCRICAO \"Nome\", CODIGO_VINCULO_EMPREGATICIO \"Código\" FROM ZORDA_RH.VINCULO_EMPREGATICIO", 2,
         "ZORDA_RH.VINCULO_EMPREGATICIO", "CODIGO_VINCULO_EMPREGATICIO", {d("DESCRICAO_VINCULO_EMPREGATICIO", "DESCRICAO")},
         false},
        {"Jornada", "dbeJornada", "ID_JORNADA_TRABALHO",
         "SELECT DESCRICAO \"Descrição\", ID_JORNADA_TRABALHO \"Código\" FROM ZORDA_RH.JORNADA_TRABALHO", 2,
         "ZORDA_RH.JORNADA_TRABALHO", "ID_JORNADA_TRABALHO", {d("DESCRICAO_JORNADA_TRABALHO", "DESCRICAO")}, false},
        {"FPAS", "dbeFpas", "CODIGO_FPAS", "SELECT CODIGO_FPAS \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_RH.FPAS", 1,
         "ZORDA_RH.FPAS", "CODIGO_FPAS", {d("DESCRICAO_FPAS", "DESCRICAO")}, true},
        {"Ocorrência SEFIP", "dbeOcorrenciaSefip", "CODIGO_OCORRENCIA_SEFIP",
         "SELECT CODIGO_OCORRENCIA_SEFIP \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_RH.OCORRENCIA_SEFIP", 1,
         "ZORDA_RH.OCORRENCIA_SEFIP", "CODIGO_OCORRENCIA_SEFIP", {d("DESCRICAO_OCORRENCIA_SEFIP", "DESCRICAO")}, false},
        {"Categoria Trabalhador", "dbeCategoria", "ID_CATEGORIA_TRABALHADOR",
         "SELECT DESCRICAO \"Descrição\", CODIGO_CATEGORIA_TRABALHADOR \"Código\", ID_CATEGORIA_TRABALHADOR \"Chave\""
         " FROM ZORDA_RH.CATEGORIA_TRABALHADOR",
         3, "ZORDA_RH.CATEGORIA_TRABALHADOR", "ID_CATEGORIA_TRABALHADOR", {d("DESCRICAO_CATEGORIA", "DESCRICAO")}, false},
        {"Plano Saúde", "dbePlanoSaude", "ID_PLANO_SAUDE",
         "SELECT DESCRICAO \"Descrição\", ID_PLANO_SAUDE \"Código\" FROM ZORDA_RH.PLANO_SAUDE", 2, "ZORDA_RH.PLANO_SAUDE",
         "ID_PLANO_SAUDE", {d("DESCRICAO_PLANO_SAUDE", "DESCRICAO")}, false},
        {"Função", "dbeFuncao", "CODIGO_FUNCAO", "SELECT DESCRICAO \"Descrição\", CODIGO_FUNCAO \"Código\" FROM ZORDA_RH.FUNCAO",
         2, "ZORDA_RH.FUNCAO", "CODIGO_FUNCAO", {d("DESCRICAO_FUNCAO", "DESCRICAO")}, false},
    };
    // Row 0 already holds the registration number. The counter is raised wherever a line is added,
    // so that the extra occupation line after "Cargo" pushes the following ones down instead of
    // covering them.
    int l = 1;
    for (const Pesquisa& p : pesquisas) {
      TDBEdit* e = edit(tsIdentificacao, p.Edit, p.Codigo);
      // Button and description take their names from the editor's: "dbeFpas" gives "dbeFpasBotao"
      // and "dbeFpasDescricao". The editor names in the table must therefore differ from one
      // another.
      TSpeedButton* b = botao(tsIdentificacao, (QByteArray(p.Edit) + "Botao").constData());
      linha(gIdent, l++, p.Rotulo, e, b, edit(tsIdentificacao, (QByteArray(p.Edit) + "Descricao").constData(),
                                               p.Descricoes.front().first.toLatin1().constData(), true));
      // The position's occupation code comes with it, shown only.
      if (QByteArray(p.Codigo) == "ID_CARGO")
        linha(gIdent, l++, "Número CBO", edit(tsIdentificacao, "dbeNumeroCbo", "NUMERO_CBO", true));
      // These two editors are also kept as members. antesDeGravar needs the SEFIP one to put the
      // focus there when the occurrence typed does not exist.
      if (QByteArray(p.Codigo) == "CODIGO_FUNCAO")
        dbeFuncao = e;
      else if (QByteArray(p.Codigo) == "CODIGO_OCORRENCIA_SEFIP")
        dbeOcorrenciaSefip = e;
      const QString tabela = QLatin1String(p.Tabela), chave = QLatin1String(p.Chave), codigo = QLatin1String(p.Codigo);
      // Copies for the exit function to capture. The table of entries is a local of the
      // constructor and is gone when the user first leaves a field, so the function must not refer
      // to it.
      const auto descricoes = p.Descricoes;
      const bool nulo = p.TambemNulo;
      TCampoCodigo& c = campos_.emplace_back();
      c.DataSet = &qryFuncionario;
      c.CampoCodigo = codigo;
      c.Edit = e;
      c.Botao = b;
      c.Sql = t(p.Sql);
      c.ResultField = p.Resultado;
      c.DefaultField = p.Resultado == 1 ? 2 : 1;
      // Outside edit and insert nothing is looked up, since saidaCodigo writes the descriptions
      // into the record and a record in browse cannot take them.
      c.Saida = [this, tabela, chave, codigo, descricoes, nulo] {
        if (editando())
          saidaCodigo(tabela, chave, codigo, descricoes, nulo);
      };
      c.Liga();
      // CODIGO_FUNCAO has an editor on the general page and another here. The first one entered
      // stays, so EditCodigo returns the editor of the general page for that column.
      if (!codigos_.count(codigo))
        codigos_[codigo] = e;
    }
    linha(gIdent, l++, "Agência", edit(tsIdentificacao, "dbeAgencia", "CODIGO_AGENCIA"),
          edit(tsIdentificacao, "dbeDigitoAgencia", "DIGITO_AGENCIA"));
    linha(gIdent, l++, "Conta Corrente", edit(tsIdentificacao, "dbeContaBancaria", "CONTA_BANCARIA"),
          edit(tsIdentificacao, "dbeDigitoContaBancaria", "DIGITO_CONTA_BANCARIA"));
    auto* tipoConta = new TDBRadioGroup(this, tsIdentificacao, QStringLiteral("rgTipoConta"), QStringLiteral("Tipo Conta"));
    tipoConta->setItems({QStringLiteral("Conta Corrente"), t("Conta Poupança"), t("Conta Salário")});
    // Stored letters in the order of the items above. A new row starts with S, "Conta Salário",
    // set by depoisDeInserir.
    tipoConta->Values = {QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("S")};
    tipoConta->setDataSource(&dsFuncionario);
    tipoConta->setDataField(QStringLiteral("TIPO_CONTA"));
    gIdent->addWidget(tipoConta, l++, 0, 1, 4);
    gIdent->addWidget(caixa(tsIdentificacao, "cbEstagiario", "ESTAGIARIO", "Estagiário"), l++, 0, 1, 2);
    linha(gIdent, l++, "Salário", edit(tsIdentificacao, "dbeSalario", "SALARIO", true));
  }

  criaPermissoes(gPerm);

  // ---- payroll: admission and probation, calculation, dismissal
  tsAdmissao = new TTabSheet(this, pcFolha, QStringLiteral("tsAdmissao"), t("Admissão"));
  tsCalculo = new TTabSheet(this, pcFolha, QStringLiteral("tsCalculo"), t("Cálculo"));
  tsDemissao = new TTabSheet(this, pcFolha, QStringLiteral("tsDemissao"), t("Demissão"));
  {
    auto* g = new QGridLayout(tsAdmissao);
    dbeDataAdmissao = edit(tsAdmissao, "dbeDataAdmissao", "DATA_ADMISSAO");
    linha(g, 0, "Data Admissão", dbeDataAdmissao);
    dbeSalarioContratual = edit(tsAdmissao, "dbeSalarioContratual", "SALARIO_CONTRATUAL");
    linha(g, 1, "Salário Contratual", dbeSalarioContratual);
    {
      auto* gb = new TGroupBox(this, tsAdmissao, QStringLiteral("gbContratoExperiencia"), t("Contrato Experiência"));
      auto* gg = new QGridLayout(gb);
      const auto dias = [&] { return new TLabel(this, gb, QString(), QStringLiteral("Dias")); };
      // Start and end of both periods are read-only because they are results. CalculaExperiencia
      // and CalculaProrrogacaoExperiencia derive them from the admission date and the two day
      // counts, and would overwrite whatever was typed here.
      linha(gg, 0, "Início", edit(gb, "dbeInicioExperiencia", "DATA_INICIO_EXPERIENCIA", true));
      linha(gg, 1, "Final", edit(gb, "dbeFinalExperiencia", "DATA_FINAL_EXPERIENCIA", true));
      dbeDiasPrimeiroPeriodo = new TcxDBComboBox(this, gb, QStringLiteral("dbeDiasPrimeiroPeriodo"));
      dbeDiasPrimeiroPeriodo->setItems({QStringLiteral("30"), QStringLiteral("45"), QStringLiteral("60"), QStringLiteral("90")});
      dbeDiasPrimeiroPeriodo->setDataSource(&dsFuncionario);
      dbeDiasPrimeiroPeriodo->setDataField(QStringLiteral("DIAS_PRIMEIRO_PERIODO"));
      linha(gg, 2, "Primeiro Período", dbeDiasPrimeiroPeriodo, dias());
      dbeDiasProrrogacao = edit(gb, "dbeDiasProrrogacao", "DIAS_PRORROGACAO");
      linha(gg, 3, "Prorrogação", dbeDiasProrrogacao, dias());
      linha(gg, 4, "Início", edit(gb, "dbeInicioProrrogacao", "DATA_INICIO_PRORROGACAO", true));
      linha(gg, 5, "Final", edit(gb, "dbeFinalProrrogacao", "DATA_FINAL_PRORROGACAO", true));
      g->addWidget(gb, 2, 0, 1, 4);
    }
    dbeCagedAdmissao = edit(tsAdmissao, "dbeCagedAdmissao", "ID_CAGED_ADMISSAO");
    btnCagedAdmissao = botao(tsAdmissao, "btnCagedAdmissao");
    linha(g, 5, "Caged", dbeCagedAdmissao, btnCagedAdmissao,
          edit(tsAdmissao, "dbeDescricaoCagedAdmissao", "DESCRICAO_CAGEDA", true));
    // Connected by hand and not through liga because this search needs its own AbrePesquisa. For
    // the same reason it has to enter itself in codigos_ after Liga.
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &qryFuncionario;
    c.CampoCodigo = QStringLiteral("ID_CAGED_ADMISSAO");
    c.Edit = dbeCagedAdmissao;
    c.Botao = btnCagedAdmissao;
    c.Sql = t("SELECT CODIGO_CAGED \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_RH.CAGED");
    c.ResultField = 1;
    c.DefaultField = 2;
    // The list offers the movement's code; the row keeps its id.
    c.AbrePesquisa = [](const QString& Sql, int ResultField, int DefaultField, int DefaultOperator) -> QVariant {
      const QVariant codigo = F_PesquisaGlobal5->Open(Sql, ResultField, DefaultField, DefaultOperator, pgWordSearch);
      // A search left without a choice gives no code. Returning an empty value at this point
      // avoids looking up an id for nothing.
      if (!codigo.isValid() || codigo.isNull())
        return QVariant();
      // Turns the code picked in the list into the key the record stores: it reads id_caged of the
      // row whose codigo_caged equals the code. Leaving the field afterwards reads the description
      // by that id, not by the code.
      return RetornaValor(QStringLiteral("zorda_rh.caged"), QStringLiteral("id_caged"), QStringLiteral("codigo_caged"),
                          QString(), codigo);
    };
    c.Saida = [this] {
      if (editando())
        saidaCodigo(QStringLiteral("ZORDA_RH.CAGED"), QStringLiteral("ID_CAGED"), QStringLiteral("ID_CAGED_ADMISSAO"),
                    {{QStringLiteral("DESCRICAO_CAGEDA"), QStringLiteral("DESCRICAO")}}, false);
    };
    c.Liga();
    codigos_[QStringLiteral("ID_CAGED_ADMISSAO")] = dbeCagedAdmissao;
    g->addWidget(caixa(tsAdmissao, "cbAprendiz", "APRENDIZ", "Aprendiz"), 6, 0, 1, 2);
    g->addWidget(caixa(tsAdmissao, "cbContribuicaoSindicalAdmissao", "CONTRIBUICAO_SINDICAL_ADMISSAO",
                       "Contribuiu Sindical Ano Admissão"),
                 7, 0, 1, 2);
    {
      auto* gb = new TGroupBox(this, tsAdmissao, QStringLiteral("gbExameMedico"), t("Exame Médico"));
      auto* gg = new QGridLayout(gb);
      rgPeriodicidadeExame = new TDBRadioGroup(this, gb, QStringLiteral("rgPeriodicidadeExame"), t("Periodicidade"));
      rgPeriodicidadeExame->setItems({QStringLiteral("6 meses"), QStringLiteral("12 meses")});
      rgPeriodicidadeExame->Values = {QStringLiteral("6"), QStringLiteral("12")};
      rgPeriodicidadeExame->setDataSource(&dsFuncionario);
      rgPeriodicidadeExame->setDataField(QStringLiteral("PERIODICIDADE_EXAME"));
      gg->addWidget(rgPeriodicidadeExame, 0, 0, 1, 2);
      linha(gg, 1, "Realizado em", edit(gb, "dbeDataUltimoExame", "DATA_ULTIMO_EXAME"));
      g->addWidget(gb, 8, 0, 1, 4);
    }
    // Remembers the admission date as it stood on entering the field. The exit below and step 9 of
    // antesDeGravar compare against it to tell whether the date was changed; an empty date is kept
    // as an invalid QDateTime.
    dbeDataAdmissao->OnEnter = [this](TComponent*) {
      const auto& f = qryFuncionario.fieldByName(QStringLiteral("DATA_ADMISSAO"));
      oldDataAdmissao = f.isNull() ? QDateTime() : f.asDateTime();
    };
    dbeDataAdmissao->OnExit = [this](TComponent*) {
      if (!editando())
        return;
      // The last exam is proposed as the admission date only when no exam is recorded and the date
      // really changed. An admission altered from 1 to 5 March fills an empty exam with 5 March,
      // while an exam already entered is left alone.
      auto& exame = qryFuncionario.fieldByName(QStringLiteral("DATA_ULTIMO_EXAME"));
      const auto& adm = qryFuncionario.fieldByName(QStringLiteral("DATA_ADMISSAO"));
      if (exame.isNull() && !adm.isNull() && adm.asDateTime() != oldDataAdmissao)
        exame.setValue(adm.value());
      // Runs even when the date is the same, so the probation dates are filled for a row that has
      // an admission date but no reckoned periods yet.
      CalculaExperiencia();
    };
    dbeDiasPrimeiroPeriodo->OnExit = [this](TComponent*) { CalculaExperiencia(); };
    // The test for edit stands here because CalculaProrrogacaoExperiencia writes to the record
    // without checking. CalculaExperiencia, called by the field above, makes that test itself.
    dbeDiasProrrogacao->OnExit = [this](TComponent*) {
      if (editando())
        CalculaProrrogacaoExperiencia();
    };
  }
  {
    auto* g = new QGridLayout(tsCalculo);
    cbInsalubridade = caixa(tsCalculo, "cbInsalubridade", "POSSUI_ADICIONAL_INSALUBRIDADE", "Possui Adicional Insalubridade");
    g->addWidget(cbInsalubridade, 0, 0);
    dbePercentualInsalubridade = edit(tsCalculo, "dbePercentualInsalubridade", "PERCENTUAL_INSALUBRIDADE");
    lblPercentual = new TLabel(this, tsCalculo, QStringLiteral("lblPercentual"), QStringLiteral("%"));
    g->addWidget(dbePercentualInsalubridade, 0, 1);
    g->addWidget(lblPercentual, 0, 2);
    int l = 1;
    // Each pair gives the column and its caption, and the checkbox is named after the column:
    // "cbRECEBE_HORA_EXTRA", for example. The insalubrity flag is not in this list because it has
    // a percentage that appears and disappears with it.
    for (const auto& [c, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"POSSUI_ADICIONAL_PERICULOSIDAD", "Possui Adicional Periculosidade"},
             {"CONTRIBUI_PREVIDENCIA", "Contribui Previdência"},
             {"CONTRIBUI_MENSALIDADE", "Contribui Mensalidade Social"},
             {"UTILIZA_VALE_TRANSPORTE", "Utiliza Vale Transporte"},
             {"RECEBE_CESTA_BASICA", "Recebe Cesta Básica"},
             {"RECEBE_ADIANTAMENTO_SALARIAL", "Recebe Adiantamento Salarial"},
             {"RECEBE_HORA_EXTRA", "Recebe Hora Extra"},
             {"CARTAO_PONTO_AUTOMATICO", "Cartão Ponto Automático"},
             {"CONTRIBUI_CONFEDERATIVA", "Contribui Confederativa"},
             {"UTILIZA_VALE_REFEICAO", "Utiliza Vale Refeição"},
             {"RECEBE_GRATIFICACAO_FUNCAO", "Recebe Gratificação Função"},
             {"CONTRIBUI_SINDICAL", "Contribui Sindical"}})
      g->addWidget(caixa(tsCalculo, (QByteArray("cb") + c).constData(), c, titulo), l++, 0);
    // Shared by the click on the flag and by the entry to the page. Both are needed: the click
    // follows the user, and the page entry follows a record that was loaded with the flag already
    // set.
    const auto percentual = [this] {
      dbePercentualInsalubridade->setVisible(cbInsalubridade->Checked());
      lblPercentual->setVisible(cbInsalubridade->Checked());
    };
    cbInsalubridade->OnClick = [percentual](TComponent*) { percentual(); };
    // Each payroll page prepares itself when entered: identification locks or opens FPAS, files
    // are read from the database, calculation goes into edit and shows or hides the percentage,
    // and admission reckons the probation dates again.
    pcFolha->OnChange = [this, percentual](TComponent*) {
      if (pcFolha->ActivePage() == tsIdentificacao) {
        fpasPersonalizavel();
      } else if (pcFolha->ActivePage() == tsArquivos) {
        AbreArquivos();
      } else if (pcFolha->ActivePage() == tsCalculo) {
        // Puts the record in edit as soon as the page is shown. From then on aoMudarDados can
        // enable the save button, and closing the form brings up the question whether to save.
        if (qryFuncionario.isActive() && !editando())
          qryFuncionario.edit();
        percentual();
      } else if (pcFolha->ActivePage() == tsAdmissao) {
        if (!qryFuncionario.fieldByName(QStringLiteral("DATA_ADMISSAO")).isNull()) {
          // CalculaExperiencia returns without doing anything unless the record is in edit, so the
          // state has to be changed first. Without an admission date there is nothing to reckon
          // and the record is left in its present state.
          if (qryFuncionario.isActive() && !editando())
            qryFuncionario.edit();
          CalculaExperiencia();
        }
        // A contractual salary once set is locked.
        const bool aberto = qryFuncionario.fieldByName(QStringLiteral("SALARIO_CONTRATUAL")).asFloat() == 0;
        // The decision is taken from the record on each entry to the page: a contractual salary of
        // 0 leaves the field open, one of 1500 closes it. While the user is still on the page,
        // typing a value does not lock the field.
        dbeSalarioContratual->setEnabled(aberto);
        pinta(dbeSalarioContratual, aberto ? QPalette::Base : QPalette::Button);
      }
    };
  }
  {
    auto* g = new QGridLayout(tsDemissao);
    linha(g, 0, "Data", edit(tsDemissao, "dbeDataDemissao", "DATA_DEMISSAO", true));
    linha(g, 1, "Causa", edit(tsDemissao, "dbeCausaDemissao", "CAUSA_DEMISSAO", true));
    linha(g, 2, "Data Aviso Prévio", edit(tsDemissao, "dbeDataAvisoPrevio", "DATA_AVISO_PREVIO", true));
    linha(g, 3, "Tipo Aviso", edit(tsDemissao, "dbeTipoAviso", "DESCRICAO_TIPO_AVISO", true));
    linha(g, 4, "Caged", edit(tsDemissao, "dbeCagedDemissao", "DESCRICAO_CAGEDD", true));
    grdRegistroDemissoes = new TDBGrid(this, tsDemissao, QStringLiteral("grdRegistroDemissoes"));
    grdRegistroDemissoes->setDataSource(&dsRegistroDemissoes);
    grdRegistroDemissoes->ReadOnly = true;
    grdRegistroDemissoes->setColumns({readOnlyColumn("CODIGO_RE", "Número Registro", 100),
                                      readOnlyColumn("DATA_ADMISSAO", "Data Admissão", 100),
                                      readOnlyColumn("DATA_DEMISSAO", "Data Demissão", 100)});
    g->addWidget(new TLabel(this, tsDemissao, QString(), t("Registro Demissões")), 5, 0);
    g->addWidget(grdRegistroDemissoes, 6, 0, 1, 4);
  }
  // Lists the entity's dismissals other than the one of the row on screen. In SQL a comparison
  // with NULL is not true for any row, so a null DATA_DEMISSAO parameter would empty the list;
  // abreListas passes a very early date instead.
  banco(Q_RegistroDemissoes).sql().setText(QStringLiteral(
      "SELECT CODIGO_RE, ID_ENTIDADE, DATA_ADMISSAO, DATA_DEMISSAO, CODIGO_EMPRESA FROM ZORDA_RH.FUNCIONARIO"
      " WHERE ID_ENTIDADE = :ID_ENTIDADE AND DATA_DEMISSAO IS NOT NULL AND DATA_DEMISSAO <> :DATA_DEMISSAO"
      " AND TIPO = 'PR' ORDER BY DATA_DEMISSAO DESC"));

  // ---- dependants
  tsDependentes = new TTabSheet(this, pcFolha, QStringLiteral("tsDependentes"), QStringLiteral("Dependentes"));
  {
    auto* g = new QGridLayout(tsDependentes);
    grdDependentes = new TDBGrid(this, tsDependentes, QStringLiteral("grdDependentes"));
    grdDependentes->setDataSource(&dsFuncDependente);
    grdDependentes->ReadOnly = true;
    grdDependentes->setColumns({readOnlyColumn("ID_DEPENDENTE", "Código", 60), readOnlyColumn("NOME", "Nome", 260),
                                readOnlyColumn("CPF", "CPF", 120)});
    btnAdicionaDependente = new TButton(this, tsDependentes, QStringLiteral("btnAdicionaDependente"), QStringLiteral("&Adiciona"));
    btnModificaDependente = new TButton(this, tsDependentes, QStringLiteral("btnModificaDependente"), QStringLiteral("&Modifica"));
    btnExcluiDependente = new TButton(this, tsDependentes, QStringLiteral("btnExcluiDependente"), QStringLiteral("&Exclui"));
    g->addWidget(grdDependentes, 0, 0, 1, 3);
    g->addWidget(btnAdicionaDependente, 1, 0);
    g->addWidget(btnModificaDependente, 1, 1);
    g->addWidget(btnExcluiDependente, 1, 2);
    // The number selects the action in acaoDependente: 0 adds, 1 modifies and 2 deletes.
    btnAdicionaDependente->OnClick = [this](TComponent*) { acaoDependente(0); };
    btnModificaDependente->OnClick = [this](TComponent*) { acaoDependente(1); };
    btnExcluiDependente->OnClick = [this](TComponent*) { acaoDependente(2); };
    // A double click does the same as "Modifica" and respects the state of that button, so a
    // dismissed employee's dependants cannot be opened for change by this way when the button is
    // off.
    grdDependentes->OnDblClick = [this](TComponent*) {
      if (btnModificaDependente->isEnabled())
        acaoDependente(1);
    };
  }
  // The joins to nationality and marital status supply no column, but being inner joins they
  // restrict the list to dependants that have both. Changing them to left joins would change which
  // lines appear.
  banco(qryFuncDependente).sql().setText(QStringLiteral(
      "SELECT /*PRG #4375*/ D.ID_DEPENDENTE, D.CODIGO_FUNCIONARIO, D.NOME, D.CPF FROM ZORDA_RH.DEPENDENTE D"
      " JOIN ZORDA_RH.NACIONALIDADE N ON N.ID_NACIONALIDADE = D.ID_NACIONALIDADE"
      " JOIN ZORDA_RH.ESTADO_CIVIL EC ON EC.ID_ESTADO_CIVIL = D.ID_ESTADO_CIVIL"
      " WHERE D.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO ORDER BY D.ID_DEPENDENTE"));

  // ---- allowed companies
  tsEmpresas = new TTabSheet(this, PageControl1, QStringLiteral("tsEmpresas"), QStringLiteral("Empresas Permitidas"));
  {
    auto* g = new QGridLayout(tsEmpresas);
    grdEmpresas = new TDBGrid(this, tsEmpresas, QStringLiteral("grdEmpresas"));
    grdEmpresas->setDataSource(&dsFuncEmpresa);
    grdEmpresas->ReadOnly = true;
    grdEmpresas->setColumns({readOnlyColumn("CODIGO_EMPRESA", "Código", 70), readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 300),
                             readOnlyColumn("CGC", "CNPJ", 140)});
    btnAdicionaEmpresa = new TButton(this, tsEmpresas, QStringLiteral("btnAdicionaEmpresa"), QStringLiteral("&Adiciona"));
    btnExcluiEmpresa = new TButton(this, tsEmpresas, QStringLiteral("btnExcluiEmpresa"), QStringLiteral("&Exclui"));
    g->addWidget(grdEmpresas, 0, 0, 1, 2);
    g->addWidget(btnAdicionaEmpresa, 1, 0);
    g->addWidget(btnExcluiEmpresa, 1, 1);
    btnAdicionaEmpresa->OnClick = [this](TComponent* s) { btnAdicionaEmpresaClick(s); };
    btnExcluiEmpresa->OnClick = [this](TComponent* s) { btnExcluiEmpresaClick(s); };
  }
  banco(qryFuncEmpresa).sql().setText(QStringLiteral(
      "SELECT FE.SEQUENCIAL_FUNCIONARIO_EMPRESA, FE.CODIGO_EMPRESA, FE.CODIGO_FUNCIONARIO, E.RAZAO_SOCIAL, E.CGC"
      " FROM ZORDA_RH.FUNCIONARIO_EMPRESA FE JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = FE.CODIGO_EMPRESA"
      " WHERE FE.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO ORDER BY FE.CODIGO_EMPRESA"));
  // Evaluated after each reading of the list, which covers additions and deletions. Removing a
  // company needs a line to remove and an employee who has not been dismissed.
  qryFuncEmpresa.afterOpen = [this](DataSet& ds) {
    btnExcluiEmpresa->setEnabled(!ds.isEmpty() && qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull());
  };

  // ---- digital files
  tsArquivos = new TTabSheet(this, pcFolha, QStringLiteral("tsArquivos"), QStringLiteral("Arquivos Digitais"));
  {
    auto* g = new QGridLayout(tsArquivos);
    grdArquivos = new TDBGrid(this, tsArquivos, QStringLiteral("grdArquivos"));
    grdArquivos->setDataSource(&dsArquivo);
    grdArquivos->ReadOnly = true;
    grdArquivos->setColumns({readOnlyColumn("DESCRICAO", "Descrição", 300), readOnlyColumn("TAMANHO", "Tamanho", 110)});
    btnAdicionaArquivo = new TButton(this, tsArquivos, QStringLiteral("btnAdicionaArquivo"), QStringLiteral("&Adiciona"));
    btnAdicionaArquivo->setToolTip(QStringLiteral("Adiciona Arquivo"));
    btnExcluiArquivo = new TButton(this, tsArquivos, QStringLiteral("btnExcluiArquivo"), QStringLiteral("&Exclui"));
    btnExcluiArquivo->setToolTip(QStringLiteral("Exclui Arquivo"));
    g->addWidget(grdArquivos, 0, 0, 1, 2);
    g->addWidget(btnAdicionaArquivo, 1, 0);
    g->addWidget(btnExcluiArquivo, 1, 1);
    btnAdicionaArquivo->OnClick = [this](TComponent* s) { btnAdicionaArquivoClick(s); };
    btnExcluiArquivo->OnClick = [this](TComponent* s) { btnExcluiArquivoClick(s); };
    grdArquivos->OnCellClick = [this](TComponent* s) { grdArquivosCellClick(s); };
  }
  // The size is turned into text by the database, so the list does not transfer the files
  // themselves. Below 1048576 bytes it is given in KB, from there on in MB: 1536 bytes read as
  // 1.50 KB and 2097152 as 2.00 MB. A row without content counts as 0 bytes.
  banco(qryArquivo).sql().setText(QStringLiteral(
      "SELECT ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, DESCRICAO, DATA_CRIACAO,"
      " CASE WHEN NVL(DBMS_LOB.GETLENGTH(ARQUIVO), 0) < 1048576"
      " THEN TO_CHAR(NVL(DBMS_LOB.GETLENGTH(ARQUIVO), 0) / 1024, '999,999.00') || ' KB'"
      " ELSE TO_CHAR(DBMS_LOB.GETLENGTH(ARQUIVO) / 1048576, '999,999.00') || ' MB' END TAMANHO"
      " FROM ZORDA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO = :ID_FUNCIONARIO ORDER BY ID_FUNCIONARIO_ARQUIVO"));

  // ---- the copy panel below the payroll sub-tabs
  {
    auto* painel = new QWidget(tsFolhaPagamento);
    auto* g = new QGridLayout(painel);
    g->addWidget(new TLabel(this, painel, QStringLiteral("lblCopiar"), t("Copiar os dados do Funcionário")), 0, 0);
    edtCopiaFuncionario = new TEdit(this, painel, QStringLiteral("edtCopiaFuncionario"));
    // Allows digits up to nine places, which fits in the int the validator works with. An empty
    // field is still possible, and both handlers that read the text allow for it.
    edtCopiaFuncionario->setValidator(new QIntValidator(0, 999999999, edtCopiaFuncionario));
    sbCopiaFuncionario = new TSpeedButton(this, painel, QStringLiteral("sbCopiaFuncionario"), QStringLiteral("..."));
    lblNomeCopia = new TLabel(this, painel, QStringLiteral("lblNomeCopia"), QString());
    btnCopiar = new TButton(this, painel, QStringLiteral("btnCopiar"), QStringLiteral("Copiar"));
    g->addWidget(edtCopiaFuncionario, 0, 1);
    g->addWidget(sbCopiaFuncionario, 0, 2);
    g->addWidget(lblNomeCopia, 0, 3);
    g->addWidget(btnCopiar, 0, 4);
    // The page's layout is the grid created at the start of the constructor, so the cast is valid
    // as long as that page keeps a QGridLayout. Row 1 puts the panel under the sub-tabs, visible
    // from each of them.
    static_cast<QGridLayout*>(tsFolhaPagamento->layout())->addWidget(painel, 1, 0);
    edtCopiaFuncionario->OnExit = [this](TComponent* s) { edtCopiaFuncionarioExit(s); };
    edtCopiaFuncionario->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
      if (Key == zorda::ui::VK_F3) {
        // Setting the key to 0 marks it as dealt with, so that F3 does not also trigger something
        // else in the form.
        Key = 0;
        sbCopiaFuncionario->Click();
      }
    };
    sbCopiaFuncionario->OnClick = [this](TComponent*) {
      edtCopiaFuncionario->setFocus();
      const QVariant v = F_PesquisaGlobal5->Open(t("SELECT NOME \"Nome\", CODIGO_FUNCIONARIO \"Código\" FROM ZORDA_RH.Funcionario"), 2,
                                                 1, 3, pgWordSearch);
      if (!v.isValid() || v.isNull())
        return;
      // Setting the text from code does not make the user leave the field, so the exit handler is
      // called directly to show the employee's name beside the code.
      edtCopiaFuncionario->setText(v.toString());
      edtCopiaFuncionarioExit(edtCopiaFuncionario);
    };
    btnCopiar->OnClick = [this](TComponent* s) { btnCopiarClick(s); };
  }

  // ---- subordinates
  tsSubordinados = new TTabSheet(this, PageControl1, QStringLiteral("tsSubordinados"), QStringLiteral("Subordinados"));
  {
    auto* g = new QGridLayout(tsSubordinados);
    grdSubordinados = new TDBGrid(this, tsSubordinados, QStringLiteral("grdSubordinados"));
    grdSubordinados->setDataSource(&dsFuncSubordinado);
    grdSubordinados->ReadOnly = true;
    grdSubordinados->setColumns({readOnlyColumn("CODIGO_SUBORDINADO", "Código", 70), readOnlyColumn("NOME", "Nome", 280),
                                 readOnlyColumn("USERNAME", "Usuário", 120)});
    btnAdicionaSubordinado = new TButton(this, tsSubordinados, QStringLiteral("btnAdicionaSubordinado"), QStringLiteral("&Adiciona"));
    btnExcluiSubordinado = new TButton(this, tsSubordinados, QStringLiteral("btnExcluiSubordinado"), QStringLiteral("&Exclui"));
    g->addWidget(grdSubordinados, 0, 0, 1, 2);
    g->addWidget(btnAdicionaSubordinado, 1, 0);
    g->addWidget(btnExcluiSubordinado, 1, 1);
    btnAdicionaSubordinado->OnClick = [this](TComponent* s) { btnAdicionaSubordinadoClick(s); };
    btnExcluiSubordinado->OnClick = [this](TComponent* s) { btnExcluiSubordinadoClick(s); };
  }
  banco(qryFuncSubordinado).sql().setText(QStringLiteral(
      "SELECT FS.SEQUENCIAL_SUBORDINADO, FS.CODIGO_FUNCIONARIO, FS.CODIGO_SUBORDINADO, F.NOME, F.USERNAME"
      " FROM ZORDA_RH.FUNCIONARIO_SUBORDINADO FS JOIN ZORDA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = FS.CODIGO_SUBORDINADO"
      " WHERE FS.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO ORDER BY F.NOME"));
  // Stricter than the rule for companies: besides a line to delete and no dismissal, the entity
  // itself must be active.
  qryFuncSubordinado.afterOpen = [this](DataSet& ds) {
    btnExcluiSubordinado->setEnabled(!ds.isEmpty() && Contrato.EntidadeAtiva() &&
                                     qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull());
  };

  // ---- allowed cost objects
  tsObjetosCusto = new TTabSheet(this, PageControl1, QStringLiteral("tsObjetosCusto"), QStringLiteral("Objetos de Custo"));
  {
    auto* g = new QGridLayout(tsObjetosCusto);
    grdObjetoCusto = new TDBGrid(this, tsObjetosCusto, QStringLiteral("grdObjetoCusto"));
    grdObjetoCusto->setDataSource(&dsFuncObjCusto);
    // The tick box is the only column of this grid that may be edited; the others are made
    // read-only. AtualizaComponente closes this one as well when the record is not open for
    // change.
    TColumn permitido;
    permitido.FieldName = QStringLiteral("PERMITIDO");
    permitido.Title = QStringLiteral(" ");
    permitido.Width = 30;
    permitido.CheckBox = true;
    grdObjetoCusto->setColumns({permitido, readOnlyColumn("CODIGO_OBJETO_CUSTO", "Código", 70),
                                readOnlyColumn("CLASSIFICACAO", "Classificação", 110),
                                readOnlyColumn("DESCRICAO", "Descrição", 360)});
    btnSelecionarTodos = new TButton(this, tsObjetosCusto, QStringLiteral("btnSelecionarTodos"), QStringLiteral("Selecionar Todos"));
    btnDesmarcarTodos = new TButton(this, tsObjetosCusto, QStringLiteral("btnDesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    btnInverterSelecao = new TButton(this, tsObjetosCusto, QStringLiteral("btnInverterSelecao"), t("Inverter Seleção"));
    g->addWidget(grdObjetoCusto, 0, 0, 1, 3);
    g->addWidget(btnSelecionarTodos, 1, 0);
    g->addWidget(btnDesmarcarTodos, 1, 1);
    g->addWidget(btnInverterSelecao, 1, 2);
    btnSelecionarTodos->OnClick = [this](TComponent* s) { btnSelecionarTodosClick(s); };
    btnDesmarcarTodos->OnClick = [this](TComponent* s) { btnDesmarcarTodosClick(s); };
    btnInverterSelecao->OnClick = [this](TComponent* s) { btnInverterSelecaoClick(s); };
  }
  // The employee is tested in the join condition, so that cost objects without a link still
  // appear, with PERMITIDO 0; the same test in the WHERE would drop them. The description is
  // indented by four blanks per level to draw the hierarchy: level 2 gives eight blanks. Sorting
  // by classification keeps children under their parents, and the text is cut at 120 characters.
  banco(qryFuncObjCusto).sql().setText(QStringLiteral(
      "SELECT /*PRG #4375*/ DECODE(OCF.CODIGO_OBJETO_CUSTO, NULL, 0, 1) PERMITIDO, OC.CODIGO_OBJETO_CUSTO, OC.CLASSIFICACAO,"
      " SUBSTR(LPAD(' ', 4 * NVL(ZORDA_GER.PKG_OBJETO_CUSTO_FUNCIONARIO.NIVEL(OC.CLASSIFICACAO), 0)) || OC.DESCRICAO, 1, 120)"
      " DESCRICAO"
      "  FROM ZORDA_GER.OBJETO_CUSTO OC"
      "  LEFT JOIN ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO"
      "   AND OCF.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"
      " WHERE OC.ATIVO = 1 ORDER BY OC.CLASSIFICACAO, OC.CODIGO_OBJETO_CUSTO"));
  // The ticks live in the grid's own cache, never written; each one runs its block at once.
  qryFuncObjCusto.setCachedUpdates(true);
  qryFuncObjCusto.beforePost = [this](DataSet& ds) {
    // marcaObjetos runs the database block itself for each line it posts. Without this exit the
    // block would run twice per line, the second insert for a pair that already exists.
    if (emLote_)
      return;
    // The employee row must be stored before a cost object can be linked to it. The code is read
    // after this call, because a new record receives its row here.
    garanteLinha();
    const double funcionario = qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asFloat();
    const double objeto = ds.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asFloat();
    // The value tested is the new one, since the handler runs before the post. An error in either
    // block leaves the handler before the tick is posted.
    if (ds.fieldByName(QStringLiteral("PERMITIDO")).asInteger() == 1)
      IncluiObjetoCustoFuncionario(funcionario, objeto);
    else
      ExcluiObjetoCustoFuncionario(funcionario, objeto);
  };
  // "Pagamento Orçamento" follows APROVACAO_ORCAMENTO when a row is read.
  qryFuncionario.afterOpen = [this](DataSet& ds) {
    // Formats are set each time the query opens because the fields exist only while it is open. A
    // column not found is passed over rather than treated as an error.
    for (const char* c : {"SALARIO", "SALARIO_CONTRATUAL", "CUSTO_HORA_NORMAL", "CUSTO_HORA_EXTRA", "CUSTO_HORA_TERCEIRO"})
      if (zorda::data::Field* f = ds.findField(QLatin1String(c)))
        f->setDisplayFormat(QStringLiteral(",#0.00"));
    if (zorda::data::Field* f = ds.findField(QStringLiteral("PERCENTUAL_INSALUBRIDADE")))
      f->setDisplayFormat(QStringLiteral(",0.00"));
    // No mode, or mode N, shows the box cleared, and any other mode shows it ticked. antesDeGravar
    // does the reverse and writes N when the box is cleared, so the two readings must stay in
    // step.
    const QString modo = ds.isEmpty() ? QString() : ds.fieldByName(QStringLiteral("APROVACAO_ORCAMENTO")).asString();
    cbPagamentoOrcamento->setChecked(!modo.isEmpty() && modo != QLatin1String("N"));
  };
  FirstTabField = dbeObjetoCusto;

  // The lists' pop-up menus only click their buttons (each action checks that its button is
  // enabled); an item without a button ("&Modifica" of companies and subordinates) stays off.
  const auto menu = [this](TDBGrid* grade, std::initializer_list<std::pair<QString, TButton*>> itens) {
    // Builds one menu for a grid from pairs of caption and button. Names derive from the grid:
    // "grdEmpresasPopup" and then "grdEmpresasItem1", "grdEmpresasItem2" and so on, which keeps
    // them unique in the form.
    auto* m = new TPopupMenu(this, grade->objectName() + QStringLiteral("Popup"));
    int n = 0;
    for (const auto& [titulo, botao] : itens) {
      auto* item = new TMenuItem(this, m, grade->objectName() + QStringLiteral("Item%1").arg(++n), titulo);
      item->Enabled = botao != nullptr;
      // The button is copied into a plain variable because a name from a structured binding cannot
      // be captured by a lambda in C++17. A null button gives an item without action, already
      // disabled by the line above.
      if (TButton* b = botao)
        item->OnClick = [b](TComponent*) { b->Click(); };
    }
    grade->PopupMenu = m;
  };
  const QString adiciona = QStringLiteral("&Adiciona"), modifica = QStringLiteral("&Modifica"),
                exclui = QStringLiteral("&Exclui");
  menu(grdDependentes, {{adiciona, btnAdicionaDependente}, {modifica, btnModificaDependente}, {exclui, btnExcluiDependente}});
  menu(grdEmpresas, {{adiciona, btnAdicionaEmpresa}, {modifica, nullptr}, {exclui, btnExcluiEmpresa}});
  menu(grdSubordinados, {{adiciona, btnAdicionaSubordinado}, {modifica, nullptr}, {exclui, btnExcluiSubordinado}});
  menu(grdArquivos, {{adiciona, btnAdicionaArquivo}, {exclui, btnExcluiArquivo}});

  {
    // The company is connected last and without liga, as it names its description column directly.
    // It is not entered in codigos_ here, so this block gives EditCodigo nothing to find for
    // CODIGO_EMPRESA.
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

// The global is emptied only if it still points to this form. If a second form has taken its
// place, that one must stay reachable after this one goes.
TF_Entidade2_Funcionario::~TF_Entidade2_Funcionario() {
  if (F_Entidade2_Funcionario == this)
    F_Entidade2_Funcionario = nullptr;
}

// Asked before nearly each write to the record. The test for an open query comes first, so the
// answer is simply false while the query is closed, for instance between two loads.
bool TF_Entidade2_Funcionario::editando() const {
  return qryFuncionario.isActive() &&
         (qryFuncionario.state() == DataSetState::Edit || qryFuncionario.state() == DataSetState::Insert);
}

// Refuses an action: message, then page, then focus, and finally a silent abort. It does not
// return to the caller, and the code after its calls relies on that. Inside antesDeGravar the
// abort stops the post, so a refused row is not written.
void TF_Entidade2_Funcionario::recusa(const QString& texto, TMsgDlgType tipo, TTabSheet* aba, QWidget* foco) {
  MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
  // The identification page lives in the inner pcFolha and the other pages named by callers in
  // PageControl1. The page is changed before the focus test, because a field on a hidden page is
  // not visible and would not receive the focus.
  if (aba)
    (aba == tsIdentificacao ? pcFolha : PageControl1)->setActivePage(aba);
  if (foco && foco->isEnabled() && foco->isVisible())
    foco->setFocus();
  zorda::data::abortSilently();
}

// Loads the employment to show. A registration number or company of 0 leaves that condition out:
// AbreQuery(10, 0, 3) gives entity 10 in company 3, the current employment first. The lists are
// read afterwards because they depend on the code of the row just loaded.
void TF_Entidade2_Funcionario::AbreQuery(double IdEntidade, double CodigoRE, double CodigoEmpresa) {
  qryFuncionario.close();
  qryFuncionario.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(IdEntidade);
  qryFuncionario.paramByName(QStringLiteral("CODIGO_RE")).setValue(CodigoRE);
  qryFuncionario.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(CodigoEmpresa);
  // Has to be set back on each call, since AbreVazio leaves 1 in this parameter and the query
  // would otherwise go on returning no row.
  qryFuncionario.paramByName(QStringLiteral("SEM_LINHA")).setValue(0);
  qryFuncionario.open();
  abreListas();
}

// Leaves the query open but without a row, ready for an insert even when the entity already has an
// employment. AbreQuery is called first to set the entity and the other parameters; then the same
// query is opened again with SEM_LINHA = 1 and the lists are read for no employee.
void TF_Entidade2_Funcionario::AbreVazio(double IdEntidade) {
  AbreQuery(IdEntidade, 0, 0);
  qryFuncionario.close();
  qryFuncionario.paramByName(QStringLiteral("SEM_LINHA")).setValue(1);
  qryFuncionario.open();
  abreListas();
}

// Reads the allowed companies again and returns to the line with key CSeq. A negative key, or one
// that no longer exists, leaves the cursor on the last line. With no employee loaded the parameter
// is null and the list comes back empty.
void TF_Entidade2_Funcionario::AtualizaGridEmpresa(double CSeq) {
  qryFuncEmpresa.close();
  qryFuncEmpresa.paramByName(QStringLiteral("CODIGO_FUNCIONARIO"))
      .setValue(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
  qryFuncEmpresa.open();
  if (CSeq < 0 || !qryFuncEmpresa.locate(QStringLiteral("SEQUENCIAL_FUNCIONARIO_EMPRESA"), CSeq))
    qryFuncEmpresa.last();
}

// Goes through fixed steps: there must be a record, it must name a company, and it must be saved.
// Only then is the detail form opened, as it works with the employee's stored code. The menu
// reaches this method through the same button, so the state of the button is tested here too.
void TF_Entidade2_Funcionario::btnAdicionaEmpresaClick(TComponent*) {
  if (!btnAdicionaEmpresa->isEnabled())
    return;
  // An empty result has no record to edit. Starting an insert lets the company test below work on
  // a new record filled with its defaults.
  if (qryFuncionario.isEmpty() && qryFuncionario.state() != DataSetState::Insert)
    qryFuncionario.insert();
  if (qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA")).isNull()) {
    zorda::ui::MessageBox(QStringLiteral("Preencha o campo código da empresa."), QStringLiteral("Campo não preenchido!"),
                          zorda::ui::MB_OK | zorda::ui::MB_ICONWARNING);
    PageControl1->setActivePage(tsGeral);
    if (dbeEmpresa->isEnabled() && dbeEmpresa->isVisible())
      dbeEmpresa->setFocus();
    return;
  }
  // A save that does not succeed ends the action; opening the detail form would otherwise offer to
  // link a company to an employee that is not in the database.
  if (editando() && !GravaDados())
    return;
  auto* f = zorda::ui::create<TF_Entidade2_Funcionario_Empresa>(this);
  F_Entidade2_Funcionario_Empresa = f;
  // The detail form is freed on both ways out. An error inside it is passed on after that, so the
  // caller still learns of it and no form stays behind.
  try {
    f->PreparaDetalhe(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asFloat(), -1, true);
    f->Entidade = QStringLiteral("Funcionario");
    f->ShowModal();
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
}

void TF_Entidade2_Funcionario::btnExcluiEmpresaClick(TComponent*) {
  if (!btnExcluiEmpresa->isEnabled())
    return;
  // The deletion itself is common to the employee forms. It receives the list and a function to
  // refresh it, so it need not know this form.
  funcionario::ExcluiEmpresa(qryFuncEmpresa, [this](double CSeq) { AtualizaGridEmpresa(CSeq); });
}

// Same procedure as for the companies, with ID_DEPENDENTE as the key to return to.
void TF_Entidade2_Funcionario::AtualizaGridDependente(double CSeq) {
  qryFuncDependente.close();
  qryFuncDependente.paramByName(QStringLiteral("CODIGO_FUNCIONARIO"))
      .setValue(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
  qryFuncDependente.open();
  if (CSeq < 0 || !qryFuncDependente.locate(QStringLiteral("ID_DEPENDENTE"), CSeq))
    qryFuncDependente.last();
}

// Chooses the button that stands for the action, so the shared routine can respect its state. The
// functions passed along let that routine ask whether the record is in edit, save it and refresh
// the list without knowing this class.
void TF_Entidade2_Funcionario::acaoDependente(int Modo) {
  TButton* botao = Modo == 0 ? btnAdicionaDependente : Modo == 1 ? btnModificaDependente : btnExcluiDependente;
  funcionario::AcaoDependente(
      this, Modo, botao, qryFuncionario, qryFuncDependente, [this](double CSeq) { AtualizaGridDependente(CSeq); },
      [this] { return editando(); }, [this] { return GravaDados(); }, QStringLiteral("Funcionario"));
}

void TF_Entidade2_Funcionario::AtualizaGridSubordinados(double CSeq) {
  qryFuncSubordinado.close();
  qryFuncSubordinado.paramByName(QStringLiteral("CODIGO_FUNCIONARIO"))
      .setValue(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
  qryFuncSubordinado.open();
  if (CSeq < 0 || !qryFuncSubordinado.locate(QStringLiteral("SEQUENCIAL_SUBORDINADO"), CSeq))
    qryFuncSubordinado.last();
}

// A new record is begun when there is none, and pending edits are saved before the detail form
// opens. The code is read after the save, since the subordinate's link refers to the stored
// employee.
void TF_Entidade2_Funcionario::btnAdicionaSubordinadoClick(TComponent*) {
  if (!btnAdicionaSubordinado->isEnabled())
    return;
  if (qryFuncionario.isEmpty() && qryFuncionario.state() != DataSetState::Insert)
    qryFuncionario.insert();
  if (editando() && !GravaDados())
    return;
  auto* f = zorda::ui::create<TF_Entidade2_Funcionario_Subordinado>(this);
  F_Entidade2_Funcionario_Subordinado = f;
  try {
    f->PreparaDetalhe(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asFloat(), true);
    f->ShowModal();
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
}

void TF_Entidade2_Funcionario::btnExcluiSubordinadoClick(TComponent*) {
  if (!btnExcluiSubordinado->isEnabled() || !qryFuncSubordinado.isActive() || qryFuncSubordinado.isEmpty())
    return;
  const QString nome = qryFuncSubordinado.fieldByName(QStringLiteral("NOME")).asString().trimmed();
  if (zorda::ui::MessageBox(QStringLiteral("Deseja excluir esta linha (%1)?").arg(nome), QStringLiteral("Mensagem"),
                            zorda::ui::MB_YESNO | zorda::ui::MB_ICONQUESTION) == zorda::ui::IDYES) {
    // Deletes by the pair of employee and subordinate and not by the line's key, so lines
    // repeating the same pair go together. The list is read again whatever the answer, and also
    // before an error is passed on, so that it shows what the database holds.
    Query d;
    banco(d).sql().setText(QStringLiteral("DELETE FROM ZORDA_RH.FUNCIONARIO_SUBORDINADO WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"
                                          " AND CODIGO_SUBORDINADO = :CODIGO_SUBORDINADO"));
    d.paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(qryFuncSubordinado.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
    d.paramByName(QStringLiteral("CODIGO_SUBORDINADO")).setValue(qryFuncSubordinado.fieldByName(QStringLiteral("CODIGO_SUBORDINADO")).value());
    try {
      d.execSql();
    } catch (...) {
      AtualizaGridSubordinados(-1);
      throw;
    }
  }
  AtualizaGridSubordinados(-1);
}

// Files are looked up by the entity's CODIGO_ENTIDADE, although the column is called
// ID_FUNCIONARIO. A readmission gives the person a new CODIGO_FUNCIONARIO but keeps the entity, so
// the files remain visible from the new employment. The insert below must use the same value.
void TF_Entidade2_Funcionario::AbreArquivos() {
  qryArquivo.close();
  qryArquivo.paramByName(QStringLiteral("ID_FUNCIONARIO"))
      .setValue(F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value());
  qryArquivo.open();
}

// Tests the company, saves the employee, and only then asks for the file. Stopping at the dialog,
// or choosing a file that cannot be opened, ends without a message and without a row. An error
// while storing refreshes the list and is then passed on.
void TF_Entidade2_Funcionario::btnAdicionaArquivoClick(TComponent*) {
  if (!btnAdicionaArquivo->isEnabled())
    return;
  if (qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA")).isNull()) {
    MessageDlg(QStringLiteral("A Empresa deve ser selecionada"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  if (qryFuncionario.isEmpty() && qryFuncionario.state() != DataSetState::Insert)
    qryFuncionario.insert();
  if (editando() && !GravaDados())
    return;
  try {
    zorda::ui::FileDialogRequest pedido;
    QStringList nomes;
    if (!zorda::ui::MessageService::instance().fileDialog(pedido, nomes) || nomes.isEmpty())
      return;
    // Of the names the dialog returns, the first is used. The description stored is the file's
    // name without its folder, and grdArquivosCellClick later hands that name on when the file is
    // opened.
    QFile arquivo(nomes.front());
    const QString nome = QFileInfo(nomes.front()).fileName();
    if (!arquivo.exists() || nome.trimmed().isEmpty() || !arquivo.open(QIODevice::ReadOnly))
      return;
    Query q;
    banco(q).sql().setText(QStringLiteral(
        "INSERT INTO ZORDA_RH.FUNCIONARIO_ARQUIVO (ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, DESCRICAO, ARQUIVO, DATA_CRIACAO)"
        " VALUES (:ID, :ID_FUNCIONARIO, :DESCRICAO, :ARQUIVO, :DATA_CRIACAO)"));
    q.paramByName(QStringLiteral("ID")).setValue(ProximoSequencial(QStringLiteral("ZORDA_RH.SQ_FUNCIONARIO_ARQUIVO")));
    q.paramByName(QStringLiteral("ID_FUNCIONARIO"))
        .setValue(F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value());
    q.paramByName(QStringLiteral("DESCRICAO")).setValue(nome);
    // The whole file is read into memory and sent as one parameter, so the size of the file is
    // also the memory needed here.
    q.paramByName(QStringLiteral("ARQUIVO")).setValue(arquivo.readAll());
    // The date comes from the server, which keeps the order of creation the same for users whose
    // computers have different clocks.
    q.paramByName(QStringLiteral("DATA_CRIACAO")).setValue(RetornaDataServidor());
    q.execSql();
  } catch (...) {
    AbreArquivos();
    throw;
  }
  AbreArquivos();
}

void TF_Entidade2_Funcionario::btnExcluiArquivoClick(TComponent*) {
  if (!btnExcluiArquivo->isEnabled() || !qryArquivo.isActive() || qryArquivo.isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja excluir o arquivo?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) !=
      mrYes)
    return;
  Query d;
  banco(d).sql().setText(QStringLiteral("DELETE FROM ZORDA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO_ARQUIVO = :ID"));
  // The key of the selected line decides what is deleted, as several files may share a
  // description.
  d.paramByName(QStringLiteral("ID")).setValue(qryArquivo.fieldByName(QStringLiteral("ID_FUNCIONARIO_ARQUIVO")).value());
  d.execSql();
  AbreArquivos();
}

// The file handed to the desktop under its stored name's base part only, in the private folder.
void TF_Entidade2_Funcionario::grdArquivosCellClick(TComponent*) {
  if (!qryArquivo.isActive() || qryArquivo.isEmpty())
    return;
  // The content is fetched only on the click, because the list brings the size and not the bytes.
  // If the row was deleted after the list was read, the result is empty and nothing is opened.
  Query a;
  banco(a).sql().setText(QStringLiteral("SELECT ARQUIVO FROM ZORDA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO_ARQUIVO = :ID"));
  a.paramByName(QStringLiteral("ID")).setValue(qryArquivo.fieldByName(QStringLiteral("ID_FUNCIONARIO_ARQUIVO")).value());
  a.open();
  if (a.isEmpty())
    return;
  AbreArquivoGuardado(qryArquivo.fieldByName(QStringLiteral("DESCRICAO")).asString(), a.field(0).asBytes());
}

// Brings the lists in line with the employee record and must run after each opening of
// qryFuncionario. Without a row the code is null: companies, subordinates and dependants come back
// empty, while the cost objects still appear, all unticked. Digital files are not read here but
// when their page is entered.
void TF_Entidade2_Funcionario::abreListas() {
  AtualizaGridEmpresa(-1);
  AtualizaGridSubordinados(-1);
  AtualizaGridDependente(-1);
  qryFuncObjCusto.close();
  qryFuncObjCusto.paramByName(QStringLiteral("CODIGO_FUNCIONARIO"))
      .setValue(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
  qryFuncObjCusto.open();
  Q_RegistroDemissoes.close();
  Q_RegistroDemissoes.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(Contrato.IdEntidade());
  const auto& demissao = qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO"));
  // A current row without dismissal passes the date zero, so that every dismissal is listed.
  Q_RegistroDemissoes.paramByName(QStringLiteral("DATA_DEMISSAO"))
      .setValue(demissao.isNull() ? QVariant(QDateTime(QDate(1899, 12, 30), QTime(0, 0))) : demissao.value());
  Q_RegistroDemissoes.open();
}

// Sets up the form for the record just loaded: first page, payroll parameters, title and the state
// of the controls. It has to follow AbreQuery, whose results it reads. Callers that want other
// button states, such as btnExibirDetalhesClick, set them after this call.
void TF_Entidade2_Funcionario::AtualizaParametros() {
  PageControl1->setActivePage(tsGeral);
  qryParametroFolha.close();
  const auto& empresa = qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
  // A record without a company uses the company the user is working in, so that a new employee
  // also finds payroll parameters.
  qryParametroFolha.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa.isNull() ? RetornaEmpresa() : empresa.value());
  qryParametroFolha.open();
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  // While a row is being inserted the title takes code and name from the entity, as GravaDados
  // copies the name into the record only at save.
  if (qryFuncionario.state() == DataSetState::Insert)
    setCaption(t("Funcionário: ") + m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString() + QStringLiteral(" - ") +
               m.fieldByName(QStringLiteral("NOME")).asString());
  else
    setCaption(t("Funcionário: ") + qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asString() +
               QStringLiteral(" - ") + qryFuncionario.fieldByName(QStringLiteral("NOME")).asString());
  regraAtividade();
  // Without a dismissal date the fields are open and readmission is off. With one, the fields are
  // closed and only leaving and readmitting are offered. Saving is additionally tied to the record
  // being in edit.
  if (qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull()) {
    AtualizaComponente(true);
    B_Grava->setEnabled(editando());
    btnReadmitir->setEnabled(false);
  } else {
    AtualizaComponente(false);
    B_Sair->setEnabled(true);
    btnReadmitir->setEnabled(true);
  }
}

// Opens or closes the input controls by class name instead of by a list of members, so editors
// added later are covered. Plain Qt widgets are skipped, and so are classes not in the table:
// ordinary buttons and grids keep their state and have to be handled by the caller.
void TF_Entidade2_Funcionario::AtualizaComponente(bool Ativa) {
  static const char* const classes[] = {"TDBEdit", "TDBRadioGroup", "TSpeedButton", "TDBCheckBox", "TcxDBRadioGroup",
                                        "TcxDBDateEdit", "TDBLookupComboBox", "TcxDBComboBox", "TCurrencyEdit"};
  for (QWidget* w : findChildren<QWidget*>()) {
    auto* c = dynamic_cast<TComponent*>(w);
    if (!c)
      continue;
    const QLatin1String nome(c->className());
    if (std::none_of(std::begin(classes), std::end(classes), [&](const char* k) { return nome == QLatin1String(k); }))
      continue;
    w->setEnabled(Ativa);
    // Edits also change colour, so a closed field can be told from an open one. The other classes
    // show their state by themselves.
    if (auto* e = dynamic_cast<TDBEdit*>(w))
      pinta(e, Ativa ? QPalette::Base : QPalette::Mid);
  }
  // Depends on whether earlier dismissals exist and not on the argument, because looking at them
  // is allowed for a closed record as well.
  btnExibirDetalhes->setEnabled(Q_RegistroDemissoes.isActive() && !Q_RegistroDemissoes.isEmpty());
  grdObjetoCusto->setColumnReadOnly(QStringLiteral("PERMITIDO"), !Ativa);
}

// Exactly one of the two order approval options is visible, chosen by the line of business of the
// company the user is working in, not by the company of the employee.
void TF_Entidade2_Funcionario::regraAtividade() {
  const bool agri = RetornaRamoAtividade(RetornaEmpresa().toDouble()) == QLatin1String("AGRI");
  RB_Aprova_Pedido_AGR->setVisible(agri);
  RB_Aprova_Pedido->setVisible(!agri);
}

// Called on each change of data or state to keep the save button right. While B_Retornar is
// visible an old employment is being viewed and the button is left off. The button is read before
// the query is tested, so the data source must not fire before the constructor has created it.
void TF_Entidade2_Funcionario::aoMudarDados() {
  if (B_Retornar->isVisible() || !qryFuncionario.isActive())
    return;
  // A dismissed row offers no save.
  B_Grava->setEnabled(Contrato.EntidadeAtiva() && editando() &&
                      qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull());
}

// Gives a new row its starting values, partly fixed and partly copied from the entity in the
// master form, whose query must be open on that entity. The order matters where columns overlap: a
// later write replaces an earlier one.
void TF_Entidade2_Funcionario::depoisDeInserir(DataSet& ds) {
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  setCaption(t("Funcionário: ") + m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString() + QStringLiteral(" - ") +
             m.fieldByName(QStringLiteral("NOME")).asString());
  const auto escreve = [&ds](const char* c, const QVariant& v) { ds.fieldByName(QLatin1String(c)).setValue(v); };
  const QVariant idEntidade = m.fieldByName(QStringLiteral("ID_ENTIDADE")).value();
  escreve("ID_ENTIDADE", idEntidade);
  escreve("SITUACAO", QStringLiteral("A"));
  // The form's query reads rows of kind PR and no others, so a row stored with another kind would
  // not come back when the form is opened again.
  escreve("TIPO", QStringLiteral("PR"));
  escreve("SEXO", QStringLiteral("F"));
  escreve("TIPO_CONTA", QStringLiteral("S"));
  for (const char* c : {"APROVACAO_MODO", "APROVACAO_ORCAMENTO", "LIBERACAO_MODO"}) escreve(c, QStringLiteral("N"));
  escreve("MODO_EMISSAO_DOCUMENTO_EDOC", QStringLiteral("I"));
  escreve("APROVACAO_PEDIDO", 0);
  escreve("MODO_ALTERACAO_COMISSAO", 2);
  // With 30 days in the first period, CalculaExperiencia later proposes 60 days of extension,
  // which completes its limit of 90.
  escreve("DIAS_PRIMEIRO_PERIODO", 30);
  escreve("PERIODICIDADE_EXAME", 6);
  ds.fieldByName(QStringLiteral("TIPO_DEFICIENCIA")).clear();
  for (const char* c : kFlagsZero) escreve(c, 0);
  for (const PermissaoFuncionario& p : PermissoesFuncionario())
    if (QLatin1String(p.Coluna) != QLatin1String("MODO_EMISSAO_DOCUMENTO_EDOC"))
      escreve(p.Coluna, 0);
  for (const char* c : {"POSSUI_ADICIONAL_PERICULOSIDAD", "POSSUI_ADICIONAL_INSALUBRIDADE", "CONTRIBUI_PREVIDENCIA",
                        "CONTRIBUI_MENSALIDADE", "UTILIZA_VALE_TRANSPORTE", "RECEBE_CESTA_BASICA", "CARTAO_PONTO_AUTOMATICO",
                        "UTILIZA_VALE_REFEICAO", "RECEBE_GRATIFICACAO_FUNCAO", "ESTAGIARIO", "APRENDIZ",
                        "CONTRIBUICAO_SINDICAL_ADMISSAO"})
    escreve(c, 0);
  // Written after the zeros, so a permission that is also in this list ends up as 1.
  for (const char* c : kFlagsUm) escreve(c, 1);
  // These columns come from the join with the entity and would be empty on a row not yet stored.
  // Copying them lets the form show the address from the start.
  for (const char* c : {"CEP", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF", "E_MAIL", "FONE"})
    escreve(c, m.fieldByName(QLatin1String(c)).value());
  // The column to fill is NASCIMENTO_ENTIDADE, since both statements take the employee's date of
  // birth from that parameter.
  escreve("NASCIMENTO_ENTIDADE", m.fieldByName(QStringLiteral("DATA_NASCIMENTO")).value());
  escreve("RG_INSCRICAO", m.fieldByName(QStringLiteral("NUMERO_RG")).value());
  funcionario::NumeraNovo(ds, idEntidade);
}

// Brings everything that depends on the company up to date: its name, its FPAS when payroll is in
// use, and the registration number when numbers run per company. Nothing happens unless the record
// is in edit.
void TF_Entidade2_Funcionario::dbeEmpresaExit(TComponent*) {
  if (!editando())
    return;
  auto& q = qryFuncionario;
  const auto& empresa = q.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
  if (!empresa.isNull())
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.Empresa"), QStringLiteral("RAZAO_SOCIAL"),
                               QStringLiteral("CODIGO_EMPRESA"), QString(), empresa.value()));
  // The FPAS of the newly entered company replaces the one shown. A company without payroll
  // parameters empties both fields, so a code from the previous company does not stay.
  if (RetornaConfig(QStringLiteral("utiliza_folha_pagamento")).toInt() == 1) {
    Query f;
    banco(f).sql().setText(QStringLiteral(
        "SELECT FP.CODIGO_FPAS, FP.DESCRICAO FROM ZORDA_RH.FPAS FP JOIN ZORDA_RH.PARAMETRO_FOLHA PF ON PF.ID_FPAS = FP.ID_FPAS"
        " WHERE PF.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    f.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa.value());
    f.open();
    q.fieldByName(QStringLiteral("CODIGO_FPAS")).setValue(f.isEmpty() ? QVariant() : f.field(0).value());
    q.fieldByName(QStringLiteral("DESCRICAO_FPAS")).setValue(f.isEmpty() ? QVariant() : f.field(1).value());
  }
  // In an insert the number is always due; in an edit only when the company differs from the value
  // the row was loaded with. Leaving the field unchanged on an existing row therefore keeps its
  // registration number.
  const bool mudou = q.state() == DataSetState::Insert || empresa.value() != empresa.oldValue();
  // Only mode R counts registration numbers per company. Moving an employee from company 1 to
  // company 2 then gives the next number of company 2.
  if (mudou && RetornaConfig(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString() == QLatin1String("R")) {
    const QVariant e = empresa.value();
    q.fieldByName(QStringLiteral("CODIGO_RE")).setValue(proximoRE(&e));
  }
}

// Last checks before the row is accepted, in numbered steps. Refusals go through recusa, which
// does not return, so a step may rely on the ones before it having passed. Some steps also write:
// they clear dependent rights, and turn typed codes and numbers into the keys the table stores.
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
    // Rows of the same entity are left out of the search, so a person's successive employments may
    // share one reference. A hit names the employee who holds the number.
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
  // The tests go from cheap to expensive, and the query runs only for an employee whose function
  // is the configured driver function. The parameter is read for the company the user is working
  // in. The payroll page must be visible too; without payroll none of the three fields is
  // demanded.
  if (!funcaoMotorista.isNull() && !campo("CODIGO_FUNCAO").isNull() &&
      funcaoMotorista.toDouble() == campo("CODIGO_FUNCAO").asFloat() &&
      um(QStringLiteral("SELECT OBRIGATORIO_MOTORISTA_CTE FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :C"),
         {{QStringLiteral("C"), RetornaEmpresa()}})
              .toInt() == 1 &&
      tsFolhaPagamento->TabVisible()) {
    // The address is taken from the entity's record in the master form, while licence and PIS come
    // from the employee's own record.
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
    Query r;
    banco(r).sql().setText(QStringLiteral(
        "SELECT CODIGO_FUNCIONARIO, NOME FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_EMPRESA = :C AND CODIGO_RE = :R"));
    r.paramByName(QStringLiteral("C")).setValue(campo("CODIGO_EMPRESA").value());
    r.paramByName(QStringLiteral("R")).setValue(campo("CODIGO_RE").value());
    r.open();
    // Finding the employee's own row is no conflict, hence the comparison of codes. For another
    // holder the next number of the company is proposed: accepting stores it in place of the typed
    // one, and declining stops the save and leads back to the field.
    if (!r.isEmpty() && r.field(0).asFloat() != campo("CODIGO_FUNCIONARIO").asFloat()) {
      const QVariant empresa = campo("CODIGO_EMPRESA").value();
      const QVariant n = proximoRE(&empresa);
      const QString pergunta = t("Número de Registro ") + texto("CODIGO_RE") + t(" já cadastrado para o funcionário ") +
                               u'"' + r.field(1).asString().toUpper() + u'"' + t(", na empresa ") + texto("CODIGO_EMPRESA") +
                               QStringLiteral(" - ") + texto("RAZAO_SOCIAL_EMPRESA") + t(", será gravado o número ") +
                               QString::number(n.toLongLong()) + t(", confirma o novo número?");
      if (MessageDlg(pergunta, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes) {
        // The field lies on a page inside a page, so both levels have to be switched before it can
        // be visible and take the focus.
        PageControl1->setActivePage(tsFolhaPagamento);
        pcFolha->setActivePage(tsIdentificacao);
        if (dbeCodigoRE->isEnabled() && dbeCodigoRE->isVisible())
          dbeCodigoRE->setFocus();
        zorda::data::abortSilently();
      }
      campo("CODIGO_RE").setValue(n);
    }
  }
  // 5. The SEFIP occurrence by its code; a code without a row is refused rather than stored as none.
  if (vazio(campo("CODIGO_OCORRENCIA_SEFIP"))) {
    campo("ID_OCORRENCIA_SEFIP").clear();
  } else {
    const QVariant id = RetornaValor(QStringLiteral("ZORDA_RH.OCORRENCIA_SEFIP"), QStringLiteral("ID_OCORRENCIA_SEFIP"),
                                     QStringLiteral("CODIGO_OCORRENCIA_SEFIP"), QString(),
                                     campo("CODIGO_OCORRENCIA_SEFIP").value());
    if (id.isNull())
      recusa(t("Ocorrência SEFIP ") + texto("CODIGO_OCORRENCIA_SEFIP") + t(" não cadastrada!"), TMsgDlgType::mtError,
             tsFolhaPagamento, dbeOcorrenciaSefip);
    // Reached only with an id, as the refusal above leaves the method. The record thus stores
    // either the key of an existing occurrence or, for an empty code, nothing.
    campo("ID_OCORRENCIA_SEFIP").setValue(id.toDouble());
  }
  // 6. Rights that only make sense with the right they depend on.
  if (campo("PERMITE_ESTORNAR_PRODUCAO").asFloat() == 0) {
    // Keeps a right from surviving without the one it depends on. If production may not be
    // reversed at all, neither the reader nor the manual way stays allowed, whatever the boxes
    // held before.
    campo("ESTORNAR_PRODUCAO_LEITOR").setValue(0);
    campo("ESTORNAR_PRODUCAO_MANUAL").setValue(0);
  }
  if (campo("PERMITE_EXCLUIR_DISTRIB_FIN").asFloat() == 0)
    campo("ALTERAR_DISTRIBUICAO").setValue(0);
  if (campo("PESO_MANUAL").asFloat() == 0)
    campo("OBRIGA_NUMERO_CAIXA_RECEPCAO").setValue(0);
  // These two modes follow the tick box on the form and not another column. A cleared box is
  // stored as N, which afterOpen reads back as a cleared box for the budget mode.
  if (!cbAprovacaoPagamento->Checked())
    campo("APROVACAO_MODO").setValue(QStringLiteral("N"));
  if (!cbPagamentoOrcamento->Checked())
    campo("APROVACAO_ORCAMENTO").setValue(QStringLiteral("N"));
  if (campo("PERMITE_ALTERAR_LOTE_IMP_EQTA").asFloat() == 0)
    campo("SOLICITA_SENHA_ALTERA_LOTE").setValue(0);
  // 7. The registries' ids by the codes shown (a code without a row gives none).
  funcionario::IdsPorCodigo(ds);
  // 8. The accounting account by its number, of the company or of a company it is a branch of.
  {
    // The typed number is turned into the account's key. A number that finds no account, which
    // includes an empty one, clears the key.
    Query c;
    banco(c).sql().setText(QStringLiteral(
        "SELECT CODIGO_CONTA_CONTABIL, ATIVA, ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) POSSUI_FILHOS"
        "  FROM ZORDA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA AND (CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IN"
        " (SELECT CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = :EMPRESA))"));
    c.paramByName(QStringLiteral("CONTA")).setValue(campo("NUMERO_CONTA").value());
    c.paramByName(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    c.open();
    if (c.isEmpty()) {
      campo("CONTA_CONTABIL").clear();
    } else {
      // The search list offers only active accounts without children, but a number can also be
      // typed directly, so both conditions are tested again here.
      if (c.fieldByName(QStringLiteral("ATIVA")).asFloat() != 1)
        recusa(t("A conta contábil não está ativa !"), TMsgDlgType::mtError, nullptr, nullptr);
      if (c.fieldByName(QStringLiteral("POSSUI_FILHOS")).asFloat() > 0)
        recusa(t("A conta contábil não é do último nível !"), TMsgDlgType::mtError, nullptr, nullptr);
      campo("CONTA_CONTABIL").setValue(c.field(0).value());
    }
  }
  // 9. The first exam at admission.
  const QDateTime admissao = campo("DATA_ADMISSAO").isNull() ? QDateTime() : campo("DATA_ADMISSAO").asDateTime();
  // Covers a date that is saved before the exit handler of the field has run. The comparison is
  // with the date noted on entering the field; if that never happened the noted date is invalid
  // and any admission date counts as changed.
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

void TF_Entidade2_Funcionario::depoisDeGravar(DataSet&) {
  // Also the entity master's transaction: the employee row is the users' rights, written at once.
  funcionario::GravaNaTransacao(qryFuncionario);
}

// The common way to save, used by the button, by closing and by actions that need a stored row.
// Code and name are first taken afresh from the entity, so a name changed in the master form
// reaches the employee row. The result tells the caller whether to go on.
bool TF_Entidade2_Funcionario::GravaDados() {
  PegaDadosEntidade(F_Entidade2_Detalhe->qryEntidade, entidade_);
  // A record in browse is put in edit so the two fields below can be written. As a result the save
  // goes through the post, and through its checks, even when the user changed nothing on this
  // form.
  if (!editando())
    qryFuncionario.edit();
  qryFuncionario.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(entidade_.ID);
  qryFuncionario.fieldByName(QStringLiteral("NOME")).setValue(entidade_.Nome);
  // The post applies and commits the row (after-post); then the role link, and the cache cleared.
  return GravaPapelEntidade(qryFuncionario, entidade_.ID, Contrato.ChaveTipo());
}

// Hides the button for new rows and gives it no width, so that no gap remains in the bar. The page
// events are connected only after the first page is set, so that this first change does not call
// them.
void TF_Entidade2_Funcionario::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  B_Novo->setVisible(false);
  B_Novo->setFixedWidth(0);
  PageControl1->setActivePage(tsGeral);
  PageControl1->OnChange = [this](TComponent* s) { PageControl1Change(s); };
  // Reads the payroll parameters before the page changes, because the handler that runs after it
  // locks or opens FPAS from this query.
  PageControl1->OnChanging = [this](TComponent*, bool&) {
    qryParametroFolha.close();
    const auto& empresa = qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    qryParametroFolha.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa.isNull() ? RetornaEmpresa() : empresa.value());
    qryParametroFolha.open();
  };
  // The entity comes from the role contract, and the zeros leave number and company open: the
  // current employment is shown, whatever the company.
  AbreQuery(Contrato.IdEntidade(), 0, 0);
}

// Decides which pages exist for this user and which controls are open. Later steps correct earlier
// ones, so their order counts: HabilitaControles opens everything at once, and the locks for the
// company and for a dismissed employee have to come after it.
void TF_Entidade2_Funcionario::FormShow(TComponent*) {
  pcPermissoes->setPageVisible(TabSheet9, false);
  // Rights can be seen and changed only by holders of the administrator role or by the user ZORDA
  // itself.
  const bool permissoes = UsuarioPossuiRole(QStringLiteral("ZORDA_ADMIN")) || RetornaUsuario().toUpper() == QLatin1String("ZORDA");
  PageControl1->setPageVisible(tsPermissoes, permissoes);
  PageControl1->setPageVisible(tsFolhaPagamento, RetornaConfig(QStringLiteral("utiliza_folha_pagamento")).toInt() == 1);
  PageControl1->setActivePage(tsGeral);
  // Hidden before the parameters are applied, because aoMudarDados does nothing while this button
  // is visible and the save button would not follow the record.
  B_Retornar->setVisible(false);
  AtualizaParametros();
  // A box that depends on another opens with the state of its master. These pairs mirror step 6 of
  // antesDeGravar, which clears the dependent right when the master is off.
  cbAlterarDistribuicao->setEnabled(cbPermiteExcluirDistribFin->Checked());
  cbObrigaNumeroCaixa->setEnabled(cbPesoManual->Checked());
  // The company can be chosen for a new employee only. An existing row shows it locked and goes
  // into edit at once, with the focus on the first field that may be changed.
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
    qryFuncionario.edit();
    if (dbeObjetoCusto->isEnabled() && dbeObjetoCusto->isVisible())
      dbeObjetoCusto->setFocus();
  }
  cbSolicitaSenhaLote->setEnabled(cbPermiteAlterarLote->Checked());
  regraDesossa();
  // Two master rights are picked out of the table of dependencies, and what hangs on them is
  // closed when the master is not ticked.
  for (const DependenciaPermissao& d : DependenciasPermissao())
    if (QLatin1String(d.Mestre) == QLatin1String("PERMITE_LIBERAR_PRECO_VENDA") ||
        QLatin1String(d.Mestre) == QLatin1String("AJUSTAR_LIMITE_CLIENTE"))
      aplicaDependencia(d, !Permissao(QLatin1String(d.Mestre))->Checked());
  grdObjetoCusto->setEnabled(Contrato.EntidadeAtiva());
  if (Contrato.EntidadeAtiva()) {
    HabilitaControles(this, true);
    B_Grava->setEnabled(false);
    // Repeats the locks that HabilitaControles has just lifted: a dismissed employee has all input
    // closed, and an existing one has the company closed.
    if (!qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull())
      AtualizaComponente(false);
    else if (!(qryFuncionario.state() == DataSetState::Insert || qryFuncionario.isEmpty())) {
      dbeEmpresa->setEnabled(false);
      sbEmpresa->setEnabled(false);
    }
  } else {
    // Everything is switched off for an inactive entity, so the exit button has to be opened again
    // or the form could not be left by it.
    HabilitaControles(this, false);
    B_Sair->setEnabled(true);
  }
  AtualizaRotuloRomaneioIntegrado();
}

// Prepares the page just entered and then applies the entity's state to all controls again. The
// payroll page restarts at identification and proposes the company's FPAS when the record has
// none; this puts the record in edit.
void TF_Entidade2_Funcionario::PageControl1Change(TComponent*) {
  TTabSheet* aba = PageControl1->ActivePage();
  if (aba == tsPermissoes) {
    EntraPermissoes();
  } else if (aba == tsFolhaPagamento) {
    pcFolha->setActivePage(tsIdentificacao);
    if (qryFuncionario.isActive() && qryFuncionario.fieldByName(QStringLiteral("CODIGO_FPAS")).isNull()) {
      Query f;
      banco(f).sql().setText(QStringLiteral(
          "SELECT FP.CODIGO_FPAS, FP.DESCRICAO FROM ZORDA_RH.FPAS FP JOIN ZORDA_RH.PARAMETRO_FOLHA PF ON PF.ID_FPAS = FP.ID_FPAS"
          " WHERE PF.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
      f.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
      f.open();
      if (!f.isEmpty()) {
        if (!editando())
          qryFuncionario.edit();
        qryFuncionario.fieldByName(QStringLiteral("CODIGO_FPAS")).setValue(f.field(0).value());
        qryFuncionario.fieldByName(QStringLiteral("DESCRICAO_FPAS")).setValue(f.field(1).value());
      }
    }
  }
  // The photo is read on entering the page and not with the record, so employees can be browsed
  // without transferring images.
  if (aba == tsDocumentos)
    CarregaFoto();
  // The entity's activity again, the save button left as it is.
  const bool grava = B_Grava->isEnabled();
  grdObjetoCusto->setEnabled(Contrato.EntidadeAtiva());
  HabilitaControles(this, Contrato.EntidadeAtiva());
  if (!Contrato.EntidadeAtiva())
    B_Sair->setEnabled(true);
  B_Grava->setEnabled(grava);
  // Comes last because HabilitaControles has just opened all fields, including an FPAS that the
  // company does not allow to be changed.
  if (aba == tsFolhaPagamento)
    fpasPersonalizavel();
}

// Opens or locks the FPAS field together with its button. With the parameters closed or missing
// the answer is no. The field is found by its column in campos_, as no member of the form points
// to it.
void TF_Entidade2_Funcionario::fpasPersonalizavel() {
  // The company's payroll parameters decide whether its FPAS may be changed per employee.
  const bool livre = qryParametroFolha.isActive() && !qryParametroFolha.isEmpty() &&
                     qryParametroFolha.fieldByName(QStringLiteral("PERMITE_PERSONALIZAR_FPAS")).asInteger() != 0;
  for (TCampoCodigo& c : campos_)
    if (c.CampoCodigo == QLatin1String("CODIGO_FPAS")) {
      c.Edit->setEnabled(livre);
      c.Botao->setEnabled(livre);
      pinta(c.Edit, livre ? QPalette::Base : QPalette::Button);
    }
}

// Reckons the probation periods from the admission date, counting the first day. Admission on 1
// March with 30 days ends on 30 March; the extension of 60 days runs from 31 March to 29 May, day
// 90 of the contract. An extension already entered is kept, and only an empty one is proposed as
// the rest up to 90.
void TF_Entidade2_Funcionario::CalculaExperiencia() {
  if (!editando())
    return;
  auto campo = [this](const char* c) -> zorda::data::Field& { return qryFuncionario.fieldByName(QLatin1String(c)); };
  const auto& admissao = campo("DATA_ADMISSAO");
  // Without a first period (or an admission date) there is nothing to reckon from: the dates stay.
  if (admissao.isNull() || campo("DIAS_PRIMEIRO_PERIODO").isNull())
    return;
  const QDate inicio = admissao.asDateTime().date();
  campo("DATA_INICIO_EXPERIENCIA").setValue(QDateTime(inicio, QTime(0, 0)));
  // One day is subtracted because the first day belongs to the period: 30 days from the 1st end on
  // the 30th, not on the 31st.
  campo("DATA_FINAL_EXPERIENCIA")
      .setValue(QDateTime(inicio.addDays(campo("DIAS_PRIMEIRO_PERIODO").asInteger() - 1), QTime(0, 0)));
  if (campo("DIAS_PRORROGACAO").isNull())
    campo("DIAS_PRORROGACAO").setValue(90 - campo("DIAS_PRIMEIRO_PERIODO").asInteger());
  CalculaProrrogacaoExperiencia();
}

// Limits the extension so that both periods together stay within 90 days: 45 days plus a typed 60
// becomes 45 plus 45. The record must already be in edit, as the fields are written without a
// test. A positive extension without an end of the first period changes nothing.
void TF_Entidade2_Funcionario::CalculaProrrogacaoExperiencia() {
  auto campo = [this](const char* c) -> zorda::data::Field& { return qryFuncionario.fieldByName(QLatin1String(c)); };
  const int primeiro = campo("DIAS_PRIMEIRO_PERIODO").asInteger();
  const int dias = campo("DIAS_PRORROGACAO").isNull() ? 0 : campo("DIAS_PRORROGACAO").asInteger();
  if (dias > 0 && !campo("DATA_FINAL_EXPERIENCIA").isNull()) {
    const int prorrogacao = dias + primeiro > 90 ? 90 - primeiro : dias;
    campo("DIAS_PRORROGACAO").setValue(prorrogacao);
    // The extension starts on the day after the first period ends, so the two join without a gap
    // or a shared day.
    const QDate inicio = campo("DATA_FINAL_EXPERIENCIA").asDateTime().date().addDays(1);
    campo("DATA_INICIO_PRORROGACAO").setValue(QDateTime(inicio, QTime(0, 0)));
    campo("DATA_FINAL_PRORROGACAO").setValue(QDateTime(inicio.addDays(prorrogacao - 1), QTime(0, 0)));
  } else if (dias <= 0) {
    // No extension is stored as 0 and not as null. That matters to CalculaExperiencia, which
    // proposes a value only for null and so respects the user's decision not to extend.
    campo("DIAS_PRORROGACAO").setValue(0);
    campo("DATA_INICIO_PRORROGACAO").clear();
    campo("DATA_FINAL_PRORROGACAO").clear();
  }
}

// An action that needs the employee's row saved: a new row first when there is none, then the save.
void TF_Entidade2_Funcionario::saidaCodigo(const QString& Tabela, const QString& Chave, const QString& Codigo,
                                           const std::vector<std::pair<QString, QString>>& Descricoes, bool TambemNulo) {
  // Reads the descriptions that belong to a code and writes them into the record. Without
  // TambemNulo an empty code ends here. With it the search goes on with null, finds no row and so
  // clears the descriptions.
  const auto& codigo = qryFuncionario.fieldByName(Codigo);
  if (codigo.isNull() && !TambemNulo)
    return;
  // A code without a row leaves every description empty, saying nothing.
  QStringList colunas;
  for (const auto& [coluna, origem] : Descricoes) colunas << origem;
  Query q;
  // For a position the text becomes SELECT DESCRICAO, NUMERO_CBO FROM ZORDA_RH.CARGO WHERE
  // ID_CARGO = :CODIGO. Table and column names cannot be bound as parameters, so they must come
  // from constants in the code; the typed code itself is bound.
  banco(q).sql().setText(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :CODIGO").arg(colunas.join(QStringLiteral(", ")), Tabela, Chave));
  q.paramByName(QStringLiteral("CODIGO")).setValue(codigo.value());
  q.open();
  // Columns are matched by position: entry i of the list receives field i of the query, which
  // holds because colunas was filled in the same order.
  for (int i = 0; i < int(Descricoes.size()); ++i)
    TCampoCodigo::Escreve(qryFuncionario, Descricoes[i].first, q.isEmpty() ? QVariant() : q.field(i).value());
}

// Finds the editor of a column among those entered in codigos_. A column without one gives null,
// so the caller has to test the result.
TDBEdit* TF_Entidade2_Funcionario::EditCodigo(const QString& coluna) const {
  const auto i = codigos_.find(coluna);
  return i == codigos_.end() ? nullptr : i->second;
}

// Does two separate things: it refreshes the description from the record when in edit, and it
// checks the typed text whether in edit or not. An object that is inactive or unknown is refused
// and the focus returns to the field. An empty field passes.
void TF_Entidade2_Funcionario::dbeObjetoCustoExit(TComponent*) {
  const auto& codigo = qryFuncionario.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
  if (editando() && !codigo.isNull())
    TCampoCodigo::Escreve(qryFuncionario, QStringLiteral("DESCRICAO_OBJETO_CUSTO"),
                          um(QStringLiteral("SELECT Descricao FROM ZORDA_GER.Objeto_Custo WHERE CODIGO_OBJETO_CUSTO = :C"),
                             {{QStringLiteral("C"), codigo.value()}}));
  const QString texto = dbeObjetoCusto->text().trimmed();
  if (texto.isEmpty())
    return;
  // Text that is not a whole number gives no query at all. It is left as null, which the test
  // below treats like an object that does not exist.
  bool numero = false;
  const qlonglong valor = texto.toLongLong(&numero);
  const QVariant ativo = numero ? um(QStringLiteral("SELECT ATIVO FROM ZORDA_GER.Objeto_Custo WHERE CODIGO_OBJETO_CUSTO = :C"),
                                     {{QStringLiteral("C"), valor}})
                                : QVariant();
  if (ativo.isNull() || ativo.toInt() == 0)
    recusa(t("Objeto de Custo não esta Ativo!!"), TMsgDlgType::mtWarning, nullptr, dbeObjetoCusto);
}

// Accepts a name only if the database has such a user with the ZORDA_USER role, the same source
// the search list uses. Leaving the field empty is allowed, since an employee need not have a
// login.
void TF_Entidade2_Funcionario::dbeUsernameExit(TComponent*) {
  const QString nome = dbeUsername->text().trimmed();
  if (nome.isEmpty())
    return;
  const QVariant existe = um(
      QStringLiteral("SELECT name USERNAME FROM sys.user$ WHERE exists (select * from sys.sysauth$ privs, sys.user$ role"
                     " where privs.grantee# = user$.user# and privs.privilege# = role.user# and role.name = 'ZORDA_USER')"
                     " AND name = :NOME"),
      {{QStringLiteral("NOME"), nome}});
  if (existe.isNull())
    recusa(t("Este usuário não está criado no banco de dados, verifique!"), TMsgDlgType::mtWarning, nullptr, dbeUsername);
}

void TF_Entidade2_Funcionario::btnProximaReferenciaClick(TComponent*) {
  if (!editando())
    return;
  // One more than the highest reference in use: 120 gives 121, and an empty table gives 1. The
  // number is not reserved, so two users may receive the same one; step 2 of antesDeGravar then
  // refuses the second when it belongs to another entity.
  qryFuncionario.fieldByName(QStringLiteral("REFERENCIA_NUMERICA"))
      .setValue(um(QStringLiteral("SELECT NVL(MAX(REFERENCIA_NUMERICA), 0) + 1 FROM ZORDA_RH.FUNCIONARIO"), {}));
  if (dbeReferencia->isEnabled() && dbeReferencia->isVisible())
    dbeReferencia->setFocus();
}

void TF_Entidade2_Funcionario::dbePisExit(TComponent*) {
  const QString pis = dbePis->text().trimmed();
  if (pis.isEmpty())
    return;
  // Only a warning: the number stays and the save is not held back.
  if (um(QStringLiteral("SELECT ZORDA.VALIDA_PIS(:PIS) \"RESULT\" FROM DUAL"), {{QStringLiteral("PIS"), pis}}).toInt() == 0) {
    MessageDlg(t("Número do PIS/PASEP Inválido!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (dbePis->isEnabled() && dbePis->isVisible())
      dbePis->setFocus();
  }
}

// Does nothing when no employee row is loaded, since the photo is found by the employee's code.
void TF_Entidade2_Funcionario::CarregaFoto() {
  if (qryFuncionario.isActive() && !qryFuncionario.isEmpty())
    CarregaFotoFuncionario(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value(), imgFoto);
}

// Saves pending edits first, then stores the file under the employee's code. The picture is read
// back only when storing succeeded, so a failure leaves the previous one on screen.
void TF_Entidade2_Funcionario::GravaFoto(const QString& Arquivo) {
  if (editando())
    GravaDados();
  if (GravaFotoFuncionario(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value(), Arquivo))
    CarregaFoto();
}

// The shared routine prepares the file and hands the bytes back to the function given here, which
// places them in the record. The bound image then shows them. garanteLinha may have left the
// record in browse, so edit has to be entered again before writing.
void TF_Entidade2_Funcionario::GravaAssinatura(const QString& Arquivo) {
  garanteLinha();
  GravaAssinaturaFuncionario(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value(), Arquivo,
                             [this](const QByteArray& bytes) {
                               if (!editando())
                                 qryFuncionario.edit();
                               qryFuncionario.fieldByName(QStringLiteral("ASSINATURA")).setValue(bytes);
                             });
}

// Shows the name that belongs to the typed code, so the user can see whose data would be copied.
// It only informs: btnCopiarClick reads the code from the field again.
void TF_Entidade2_Funcionario::edtCopiaFuncionarioExit(TComponent*) {
  const QString texto = edtCopiaFuncionario->text().trimmed();
  if (texto.isEmpty())
    return;
  lblNomeCopia->setText(RetornaValor(QStringLiteral("ZORDA_RH.Funcionario"), QStringLiteral("nome"),
                                     QStringLiteral("CODIGO_FUNCIONARIO"), QString(), texto.toLongLong())
                            .toString());
}

// The copying is done by a database package that commits by itself, so it cannot be undone by
// leaving the form. An empty source is sent as null. Edits not yet saved on this record are
// dropped afterwards, because the row is read again.
void TF_Entidade2_Funcionario::btnCopiarClick(TComponent*) {
  Query q;
  banco(q).sql().setText(QStringLiteral(
      "BEGIN ZORDA_RH.PKG_FUNCIONARIO.copiar_dados_funcionario(:ORIGEM, :DESTINO); COMMIT; END;"));
  const QString origem = edtCopiaFuncionario->text().trimmed();
  q.paramByName(QStringLiteral("ORIGEM")).setValue(origem.isEmpty() ? QVariant() : QVariant(origem.toLongLong()));
  q.paramByName(QStringLiteral("DESTINO")).setValue(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
  q.execSql();
  // Shown again with the copied data: the same registration number and company.
  if (qryFuncionario.state() == DataSetState::Edit || qryFuncionario.state() == DataSetState::Insert)
    qryFuncionario.cancel();
  // Only the entity is set again; number and company keep the values of the last AbreQuery. The
  // child lists are not read again by this.
  qryFuncionario.close();
  qryFuncionario.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(Contrato.IdEntidade());
  qryFuncionario.open();
}

// Makes sure there is a stored employee before something is attached to it. A missing row is begun
// as an insert, and a record in edit or insert is saved. A stored row that is not being edited
// passes through untouched.
void TF_Entidade2_Funcionario::garanteLinha() {
  if (qryFuncionario.isEmpty() && qryFuncionario.state() != DataSetState::Insert)
    qryFuncionario.insert();
  if (editando())
    GravaDados();
}

// Links a cost object to an employee and commits at once. A tick in the grid is therefore final
// and is not taken back by closing the form without saving. The text is set on the first call and
// the same query is used again, which spares the work when many lines are marked together.
void TF_Entidade2_Funcionario::IncluiObjetoCustoFuncionario(double CodigoFuncionario, double CodigoObjetoCusto) {
  Query& q = qryIncluiObjeto;
  if (q.sql().isEmpty())
    banco(q).sql().setText(QStringLiteral(
      "BEGIN INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (SEQUENCIAL_OBJETO_FUNCIONARIO, CODIGO_OBJETO_CUSTO,"
      " CODIGO_FUNCIONARIO) VALUES (ZORDA_GER.SQ_OBJETO_FUNCIONARIO.NEXTVAL, :CODIGO_OBJETO_CUSTO, :CODIGO_FUNCIONARIO);"
      " COMMIT; END;"));
  q.paramByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(CodigoObjetoCusto);
  q.paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(CodigoFuncionario);
  try {
    q.execSql();
  } catch (const zorda::data::DataError& e) {
    throw zorda::data::DataError(t("Erro ao incluir Objeto de Custo !") + u'\n' + e.text());
  }
}

// Counterpart of the insert, also committed at once. Removing a pair that does not exist deletes
// nothing and raises no error.
void TF_Entidade2_Funcionario::ExcluiObjetoCustoFuncionario(double CodigoFuncionario, double CodigoObjetoCusto) {
  Query& q = qryExcluiObjeto;
  if (q.sql().isEmpty())
    banco(q).sql().setText(QStringLiteral(
      "BEGIN DELETE FROM ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"
      " AND CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO; COMMIT; END;"));
  q.paramByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(CodigoObjetoCusto);
  q.paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(CodigoFuncionario);
  q.execSql();
}

// The grid's lines in display order: 1 ticks the cleared ones, 0 clears the ticked ones, -1 flips
// each line whose code differs from the one flipped just before. The employee row is not saved first.
void TF_Entidade2_Funcionario::marcaObjetos(int modo) {
  // Collapsed lines would be missing from rowCount, so the grid is opened completely before the
  // lines are collected.
  grdObjetoCusto->FullExpand();
  const double funcionario = qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asFloat();
  // Codes and record numbers are collected before the loop starts, because the loop moves the
  // cursor and posts records and must not depend on what the grid shows meanwhile.
  std::vector<QVariant> codigos;
  codigos.reserve(size_t(grdObjetoCusto->rowCount()));
  for (int r = 0; r < grdObjetoCusto->rowCount(); ++r)
    codigos.push_back(grdObjetoCusto->rowValue(r, QStringLiteral("CODIGO_OBJETO_CUSTO")));
  std::vector<int> registros;
  registros.reserve(codigos.size());
  for (int r = 0; r < int(codigos.size()); ++r) registros.push_back(grdObjetoCusto->recNoOfRow(r));
  // Tells the before-post handler to stay out, as each line runs its own block below. Both ways
  // out of the method have to set it back, or later single ticks would no longer reach the
  // database.
  emLote_ = true;
  qryFuncObjCusto.disableControls();
  try {
    double anterior = 0;
    for (int r = 0; r < int(codigos.size()); ++r) {
      // The displayed line's own record; a search by its code only when the record moved.
      const int recno = registros[size_t(r)];
      if (recno > 0)
        qryFuncObjCusto.setRecNo(recno);
      if (recno <= 0 || qryFuncObjCusto.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value() != codigos[size_t(r)])
        if (!qryFuncObjCusto.locate(QStringLiteral("CODIGO_OBJETO_CUSTO"), codigos[size_t(r)]))
          continue;
      auto& permitido = qryFuncObjCusto.fieldByName(QStringLiteral("PERMITIDO"));
      const double objeto = codigos[size_t(r)].toDouble();
      // Finds the new value from the mode and the present one. In flip mode the codes 10, 10, 20
      // flip the first and the third line: the second has the code flipped just before. A line
      // that keeps its value is skipped without any access to the database.
      const int atual = permitido.asInteger();
      int novo = atual;
      if (modo == 1 && atual == 0)
        novo = 1;
      else if (modo == 0 && atual == 1)
        novo = 0;
      else if (modo == -1 && objeto != anterior)
        novo = atual == 1 ? 0 : 1;
      if (novo == atual)
        continue;
      // The database block runs between the change and the post. If it fails, the tick is still
      // pending and the cancel below takes it back, so the grid agrees with the database; lines
      // handled earlier stay changed because they are already committed.
      qryFuncObjCusto.edit();
      permitido.setValue(novo);
      if (novo == 1)
        IncluiObjetoCustoFuncionario(funcionario, objeto);
      else
        ExcluiObjetoCustoFuncionario(funcionario, objeto);
      qryFuncObjCusto.post();
      anterior = objeto;
    }
  } catch (...) {
    emLote_ = false;
    if (qryFuncObjCusto.state() == DataSetState::Edit)
      qryFuncObjCusto.cancel();
    qryFuncObjCusto.enableControls();
    throw;
  }
  emLote_ = false;
  qryFuncObjCusto.enableControls();
}

void TF_Entidade2_Funcionario::btnSelecionarTodosClick(TComponent*) { marcaObjetos(1); }
void TF_Entidade2_Funcionario::btnDesmarcarTodosClick(TComponent*) { marcaObjetos(0); }
void TF_Entidade2_Funcionario::btnInverterSelecaoClick(TComponent*) { marcaObjetos(-1); }

// Opens the employment selected in the list of dismissals for viewing. Pending edits of the
// present row are saved first. Then all input is closed and the button to go back appears.
void TF_Entidade2_Funcionario::btnExibirDetalhesClick(TComponent*) {
  if (!btnExibirDetalhes->isEnabled() || Q_RegistroDemissoes.isEmpty())
    return;
  if (editando())
    GravaDados();
  // The three values are passed as plain numbers, which matters because AbreQuery reads the list
  // of dismissals again while it runs.
  AbreQuery(Q_RegistroDemissoes.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat(),
            Q_RegistroDemissoes.fieldByName(QStringLiteral("CODIGO_RE")).asFloat(),
            Q_RegistroDemissoes.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  AtualizaParametros();
  AtualizaComponente(false);
  // AtualizaParametros has just enabled readmission, since the row on screen is a dismissed one.
  // Here it is only being viewed, so the button is turned off again.
  btnReadmitir->setEnabled(false);
  B_Retornar->setEnabled(true);
  B_Retornar->setVisible(true);
  B_Sair->setEnabled(true);
  B_Grava->setEnabled(false);
}

// Goes back from an old employment to the current one. If the list of companies is open behind the
// form, its selected company is used; otherwise 0 accepts any company. Only after B_Retornar is
// hidden do the save button's rules apply again.
void TF_Entidade2_Funcionario::B_RetornarClick(TComponent*) {
  double empresa = 0;
  if (F_Entidade2_Detalhe_Funcionario_Empresa && F_Entidade2_Detalhe_Funcionario_Empresa->isVisible() &&
      F_Entidade2_Detalhe_Funcionario_Empresa->MainTable->isActive())
    empresa = F_Entidade2_Detalhe_Funcionario_Empresa->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  AbreQuery(Contrato.IdEntidade(), 0, empresa);
  B_Retornar->setVisible(false);
  AtualizaParametros();
}

// Starts a new employment for a dismissed person in the same company. The values needed are read
// from the old row before it is replaced on screen. The new row gets its own employee code;
// entity, sex and name are carried over.
void TF_Entidade2_Funcionario::btnReadmitirClick(TComponent*) {
  if (!btnReadmitir->isEnabled())
    return;
  const auto valor = [this](const char* c) { return qryFuncionario.fieldByName(QLatin1String(c)).value(); };
  const QVariant idEntidade = valor("ID_ENTIDADE");
  const QVariant empresa = valor("CODIGO_EMPRESA");
  const QVariant codigo = ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_ENTIDADE"));
  const QString modo = RetornaConfig(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString();
  // The configuration decides the registration number. In mode E it equals the new employee code,
  // so code 812 is registered as 812; in mode R it is the next number of the company; in other
  // modes it comes from a sequence of its own.
  const QVariant re = modo == QLatin1String("E")   ? codigo
                      : modo == QLatin1String("R") ? proximoRE(&empresa)
                                                   : QVariant(ProximoSequencial(QStringLiteral("ZORDA_RH.SQ_CODIGO_RE")));
  try {
    // The new employment: these six columns; TIPO takes the table's default 'PR'.
    Query q;
    // Written directly and not through qryFuncionario. A post would run antesDeGravar, whose first
    // step refuses a second row for the same entity, company and kind, which is just what a
    // readmission creates.
    banco(q).sql().setText(QStringLiteral(
        "INSERT INTO ZORDA_RH.FUNCIONARIO (ID_ENTIDADE, CODIGO_FUNCIONARIO, CODIGO_EMPRESA, CODIGO_RE, SEXO, NOME)"
        " VALUES (:ID_ENTIDADE, :CODIGO_FUNCIONARIO, :CODIGO_EMPRESA, :CODIGO_RE, :SEXO, :NOME)"));
    q.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(idEntidade);
    q.paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(codigo);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    q.paramByName(QStringLiteral("CODIGO_RE")).setValue(re);
    q.paramByName(QStringLiteral("SEXO")).setValue(valor("SEXO"));
    q.paramByName(QStringLiteral("NOME")).setValue(valor("NOME"));
    q.execSql();
    dbeEmpresa->setEnabled(true);
    sbEmpresa->setEnabled(true);
    pinta(dbeEmpresa, QPalette::Base);
  } catch (const std::exception&) {
    dbeEmpresa->setEnabled(false);
    sbEmpresa->setEnabled(false);
    pinta(dbeEmpresa, QPalette::Button);
    MessageDlg(t("Não foi possível readimitir o funcionário!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
  // The new row has no dismissal date and therefore comes first in the query's order, so this
  // shows the new employment. If the insert failed, the dismissed one appears again.
  AbreQuery(idEntidade.toDouble(), 0, empresa.toDouble());
  AtualizaParametros();
  AtualizaComponente(true);
  btnReadmitir->setEnabled(false);
  B_Grava->setEnabled(false);
  const bool readmitido = dbeEmpresa->isEnabled();
  dbeEmpresa->setEnabled(readmitido);
  sbEmpresa->setEnabled(readmitido);
}

// Asks whether to save only when there is something the user may save. Viewing an old or dismissed
// employment discards a pending edit without asking, as that row offers no save.
void TF_Entidade2_Funcionario::FormCloseQuery(TComponent*, bool& CanClose) {
  if (!editando() || B_Retornar->isVisible() || !qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull()) {
    if (qryFuncionario.isActive() && editando())
      qryFuncionario.cancel();
    CanClose = true;
    return;
  }
  switch (zorda::ui::MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                zorda::ui::MB_YESNOCANCEL | zorda::ui::MB_ICONQUESTION)) {
    case zorda::ui::IDYES:
      // Set before the save so that an error thrown by it leaves the form open with the user's
      // data still in it.
      CanClose = false;
      CanClose = GravaDados();
      break;
    case zorda::ui::IDNO:
      qryFuncionario.cancel();
      CanClose = true;
      break;
    default:
      CanClose = false;
  }
}

// Closes the child lists before the employee query they are read from. If the list of companies is
// open behind this form, its table is closed and opened again to show a new or changed employment.
void TF_Entidade2_Funcionario::FormClose(TComponent*, TCloseAction&) {
  PageControl1->setActivePage(tsGeral);
  qryFuncObjCusto.close();
  qryFuncEmpresa.close();
  qryFuncSubordinado.close();
  qryFuncDependente.close();
  qryFuncionario.close();
  if (F_Entidade2_Detalhe_Funcionario_Empresa && F_Entidade2_Detalhe_Funcionario_Empresa->isVisible()) {
    F_Entidade2_Detalhe_Funcionario_Empresa->MainTable->close();
    F_Entidade2_Detalhe_Funcionario_Empresa->MainTable->open();
  }
}

void TF_Entidade2_Funcionario::FormDestroy(TComponent*) { F_Entidade2_Funcionario = nullptr; }

// Ends the form with mrOk only when the row was stored; a save that fails keeps it open. The
// company is locked from then on, because an existing employment does not change company here.
void TF_Entidade2_Funcionario::B_GravaClick(TComponent*) {
  if (GravaDados()) {
    setModalResult(mrOk);
    dbeEmpresa->setEnabled(false);
    sbEmpresa->setEnabled(false);
    pinta(dbeEmpresa, QPalette::Button);
  }
}

void TF_Entidade2_Funcionario::B_SairClick(TComponent*) { setModalResult(mrCancel); }

// Empty on purpose of the interface: FormCreate hides the button, and a new row begins through the
// insert made by the actions that need one.
void TF_Entidade2_Funcionario::B_NovoClick(TComponent*) {}

}  // namespace zorda::entities
