/*
 * Edits the third-party row of one entity, together with its dependants, references, pictures,
 * companies and blocking history. The constructor prepares the statements, dataset events and
 * controls; FormCreate then opens the row and FormShow the lists that hang on it. A save passes
 * through GravaDados, and posting the row runs antesDeGravar before it and depoisDeGravar after
 * it. The row's edits are cached until then, while references and files are written as soon as
 * they are posted. The master form F_Entidade2_Detalhe must be alive throughout, because the
 * entity's own data are read from it.
 */
#include "entities/thirdparty/U_Entidade2_Terceiro.h"

#include "entities/employee/FotoFuncionario.h"
#include "entities/employee/FuncionarioComum.h"
#include "entities/employee/U_Entidade2_Funcionario_Dependente.h"
#include "entities/employee/U_Entidade2_Funcionario_Empresa.h"
#include "entities/master/ControlesDados.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/master/U_Entidade_Rotinas.h"
#include "entities/thirdparty/U_Entidade2_Funcionario_Referencias.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/Sistema.h"
#include "platform/data/dataerror.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QPalette>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

// The registered factory sets this pointer; the destructor and FormDestroy clear it.
LibraryGlobal<TF_Entidade2_Terceiro> F_Entidade2_Terceiro;

namespace {

// Turns a UTF-8 literal into a QString, so accented captions and messages keep their letters.
QString t(const char* s) { return QString::fromUtf8(s); }

// Columns that start at 0 on a new row. depoisDeInserir writes them after its other defaults, so a
// column named both there and here ends up as 0. The three permissions that start at 1 must
// therefore stay out of this list. Each name has to be a field of the row's query.
const char* const kFlagsZero[] = {
    "AJUSTAR_LIMITE_CLIENTE", "VISUALIZAR_TITULO_PAGAR", "LIBERAR_VENDA", "LIBERAR_DESCONTO",
    "ALTERAR_PARAMETRO_FINANCEIRO", "PERMISSAO_ORDEM_COMPRA_GADO", "LIBERAR_EXPEDICAO", "VISUALIZAR_PEDIDOS",
    "VISUALIZA_PEDIDOS_USUARIO", "ALTERAR_PEDIDOS", "ALTERAR_NOTA_SAIDA", "DESBLOQUEIO_TABELA_PRECO",
    "APROVACAO_PAGAMENTO", "EXCLUIR_REQUISICAO", "CANCELAR_LIQUIDACAO", "VISUALIZAR_REGIOES",
    "VISUALIZAR_TITULO_RECEBER", "ALTERAR_TITULO", "LIBERA_TITULO_APROVACAO", "IMPRIMIR_ETIQUETA_DESOSSA",
    "IMPRIMIR_ETIQUETA_MIUDOS", "IMPRIMIR_ETIQUETA_TENDAL", "PESO_MANUAL", "ALTERAR_LANCAMENTO_CONTABIL",
    "LIBERAR_ACERTO", "ALTERA_BALANCAO", "PERMITE_EXPEDICAO_MANUAL", "ALTERAR_DATA_BASE_LIQUIDACAO",
    "APROVACAO_PEDIDO", "CANCELAR_PEDIDO", "PERMITE_ALTERAR_CONTA_CORRENTE", "VISUALIZA_PESO_CONTA_CORRENTE",
    "LIBERAR_BLOQUEIOS", "VISUALIZA_CRITERIO_EXPEDICAO", "ALTERAR_EMPENHO_SOLICIT_COMPRA", "ALTERAR_REGIAO_VENDA",
    "ALTERAR_MOVIMENTO_BANCARIO", "OBSERVACAO_SIGILOSA", "ALTERAR_DISTRIBUICAO", "VISUALIZA_FRETE_PEDIDO",
    "IMPRIMIR_PESAGEM_CARCACA", "PERMITE_VISUALIZAR_COMISSAO", "VISUALIZA_PERC_LIMITE_PEDIDO", "UTILIZA_PESO_PADRAO",
    "IMPRIME_RECEPCAO_PRODUTO", "ENCERRAR_ORDEM_PRODUCAO", "LIBERAR_REQUISICAO_EPI", "PERMITE_LIBERAR_PES_CARCACA",
    "PERMITE_ALTERAR_TARA_PRODUTO", "PERMITE_DESFAZER_DEV_PEDIDO", "VERIFICA_ESTOQUE", "ENCERRAR_ITEM_EXPEDICAO",
    "CASADO_BRASILEIRO", "POSSUI_ADICIONAL_PERICULOSIDAD", "POSSUI_ADICIONAL_INSALUBRIDADE", "CONTRIBUI_FGTS",
    "CONTRIBUI_PREVIDENCIA", "CONTRIBUI_ASSISTENCIAL", "CONTRIBUI_CONFEDERATIVA", "CONTRIBUI_MENSALIDADE",
    "VISUALIZA_RASTREABILIDADE", "UTILIZA_VALE_TRANSPORTE", "RECEBE_CESTA_BASICA", "PERMITE_PESAGEM_DESOSSA_MANUAL",
    "DEFICIENTE_FISICO", "APRENDIZ", "CONTRIBUICAO_SINDICAL_ADMISSAO", "IMPRIMIR_ETIQUETA_EMBUTIDOS",
    "PERMITE_DESFAZER_REMESSA_BANC", "RECEBE_ADIANTAMENTO_SALARIAL", "PERMITE_PESAGEM_QUARTEIO_MAN",
    "RECEBE_HORA_EXTRA", "CARTAO_PONTO_AUTOMATICO", "ALTERA_PEDIDO_APROVADO", "IMPRIMIR_ETIQ_INDUSTRIALIZADO",
    "PERMITIR_PESAGEM_DESOSSA_AUT", "PERMITIR_PESAGEM_RECEPCAO_AUT", "PERMITE_ESTORNAR_PRODUCAO",
    "ALTERAR_VALOR_NOTA", "ESTORNAR_PRODUCAO_LEITOR", "ESTORNAR_PRODUCAO_MANUAL", "PERMITE_ALTERAR_PRECOS_LOTE",
    "PERMITE_ESTORNAR_RECEPCAO", "PERMITE_ACOMPANHAR_PESO_ABATE", "RECEBE_GRATIFICACAO_FUNCAO",
    "PERMITE_EXCLUIR_INSTRUCOES", "PERMITE_EXCLUIR_OCORRENCIA", "PERMITE_EXCLUIR_DISTRIB_FIN",
    "PESAGEM_DESOSSA_MANUAL", "PESAGEM_DESOSSA_LEITOR", "ALTERAR_VALOR_NEGOCIADO", "PERMITE_ALTERAR_CONTA_BANCARIO",
    "PESAGEM_PRODUTO_MANUAL", "PERMITE_CLIENTE_DEV_ROMANEIO", "PERMITE_ALTERAR_DATA_IMPRESSA",
    "PERMITE_ALTERAR_LOTE_IMP_EQTA", "SOLICITA_SENHA_ALTERA_LOTE", "CANCELAR_ORDEM_COMPRA_GADO",
    "ALTERA_TAB_DESCONTO_GADO", "LIBERA_CARREGAMENTO_DIVERGENTE", "PERMITE_EFETIVAR_PRE_CAD_ENTID",
    "CTE_PERMITIR_FATURAR", "CTE_PERMITIR_LANCAR_DESCONTO", "PERMITE_REIMPRESSAO_ETIQUETAS",
    "PERMITE_FECHAMENTO_FRETE_VENDA", "VISUALIZA_BENS_PATRIMONIAIS", "VISUALIZA_BENS_EQUIPAMENTOS",
    "VISUALIZA_BENS_VEICULOS", "PERMITE_ALTERAR_TABELA_PAUTA", "ALTERAR_VALOR_DEV_NF_SAIDA",
    "PERMITE_BLOQUEAR_PROPRIEDADE", "PERMITE_DESATIVAR_VALIDACAO", "PERMITE_CANCELAR_CALCULO_RH",
    "PERMITE_IMP_ETQ_MAN_BRINCO", "ALTERAR_PROGRAMA_BONUS", "PERMITE_PRORROGAR_ENTR_VENC", "ESTAGIARIO",
    "PERCENTUAL_INSALUBRIDADE", "UTILIZA_VALE_REFEICAO", "PERMITE_ALTERAR_REQUISICAO", "LIBERA_PEDIDO_SEM_SINTEGRA",
    "PERMITE_PESOMANUAL_RECEBIMENTO", "PERMITE_RECEPCIONAR_ESPECIE", "CONTRIBUI_SINDICAL",
    "PERMITE_ALTERAR_PARAMETROS_NFE", "PERMITE_OPERACAO_EMISSOR_NFE", "PERMITE_ESTORNO_FECH_EXPEDICAO",
    "OBRIGA_NUMERO_CAIXA_RECEPCAO", "PERMITE_INCLUIR_AGENTE", "REQ_TODOS_PROD_ALMOXARIFADO",
    "PERMITE_BLOQ_MANUAL_CLIENTE", "PERMITE_ESTORNO_EXPEDICAO", "PERMITE_BAIXA_CARCACA_MANUAL",
    "PERMITE_ENCERRAR_ROMANEIO_EXP",};

// Reads the row with the descriptions of its codes. The registries are left joined, so a missing
// code keeps the row; the company is an inner join and must exist. A CODIGO_RE or CODIGO_EMPRESA
// parameter of 0 compares the column with itself and so does not narrow the search. Only TIPO 'TR'
// rows of an entity that has relation type 10 qualify. Oracle sorts nulls first in a descending
// order, so a row with no dismissal date comes before the dismissed ones and is the one the form
// opens on.
const char* const kTerceiro =
    "SELECT /*PRG #4375*/ F.*,\n"
    "       E.CEP, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE, E.E_MAIL, E.FONE, E.UF, E.RG_INSCRICAO, E.CPF_CNPJ,\n"
    "       E.DATA_NASCIMENTO NASCIMENTO_ENTIDADE, EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
    "       FU.DESCRICAO DESCRICAO_FUNCAO,\n"
    "       NA.CODIGO_NACIONALIDADE, NA.DESCRICAO DESCRICAO_NACIONALIDADE,\n"
    "       NP.CODIGO_NACIONALIDADE CODIGO_NACIONALIDADE_PAI, NP.DESCRICAO DESCRICAO_NACIONALIDADE_PAI,\n"
    "       NM.CODIGO_NACIONALIDADE CODIGO_NACIONALIDADE_MAE, NM.DESCRICAO DESCRICAO_NACIONALIDADE_MAE,\n"
    "       CR.CODIGO_COR_RACA, CR.DESCRICAO DESCRICAO_COR_RACA,\n"
    "       EC.CODIGO_ESTADO_CIVIL, EC.DESCRICAO DESCRICAO_ESTADO_CIVIL,\n"
    "       TF.DESCRICAO DESCRICAO_TIPO_FOLHA, SI.NOME NOME_SINDICATO, TFU.DESCRICAO DESCRICAO_TIPO_FUNCIONARIO,\n"
    "       CG.DESCRICAO DESCRICAO_CARGO, CG.NUMERO_CBO, HT.DESCRICAO DESCRICAO_HORARIO_TRABALHO,\n"
    "       GI.CODIGO_GRAU_INSTRUCAO, GI.DESCRICAO DESCRICAO_GRAU_INSTRUCAO,\n"
    "       TP.DESCRICAO DESCRICAO_TIPO_PAGAMENTO, BA.NOME NOME_BANCO, BF.NOME NOME_BANCO_FGTS,\n"
    "       VE.CODIGO_VINCULO_EMPREGATICIO, VE.DESCRICAO DESCRICAO_VINCULO_EMPREGATICIO,\n"
    "       JT.DESCRICAO DESCRICAO_JORNADA_TRABALHO,\n"
    "       FP.CODIGO_FPAS, FP.DESCRICAO DESCRICAO_FPAS, FP.PERCENTUAL PERCENTUAL_FPAS,\n"
    "       OS.CODIGO_OCORRENCIA_SEFIP, OS.DESCRICAO DESCRICAO_OCORRENCIA_SEFIP,\n"
    "       CT.DESCRICAO DESCRICAO_CATEGORIA, PS.DESCRICAO DESCRICAO_PLANO_SAUDE,\n"
    "       CA.DESCRICAO DESCRICAO_CAGEDA, CD.CODIGO_CAGED || ' - ' || CD.DESCRICAO DESCRICAO_CAGEDD,\n"
    "       CDM.CODIGO_CAUSA_DEMISSAO || ' - ' || CDM.DESCRICAO CAUSA_DEMISSAO,\n"
    "       F.ID_TIPO_AVISO || ' - ' || TA.DESCRICAO DESCRICAO_TIPO_AVISO,\n"
    "       SG.NOME NOME_SEGURADORA, NVL(F.CANCELAR_ORDEM_COMPRA_GADO, 0) CANCELAR_OC_GADO,\n"
    "       DECODE(F.SITUACAO_BLOQUEIO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_BLOQUEIO\n"
    "  FROM ZORDA_RH.FUNCIONARIO F\n"
    "  JOIN ZORDA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = F.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "  LEFT JOIN ZORDA_RH.FUNCAO FU ON FU.CODIGO_FUNCAO = F.CODIGO_FUNCAO\n"
    "  LEFT JOIN ZORDA_RH.NACIONALIDADE NA ON NA.ID_NACIONALIDADE = F.ID_NACIONALIDADE\n"
    "  LEFT JOIN ZORDA_RH.NACIONALIDADE NP ON NP.ID_NACIONALIDADE = F.ID_NACIONALIDADE_PAI\n"
    "  LEFT JOIN ZORDA_RH.NACIONALIDADE NM ON NM.ID_NACIONALIDADE = F.ID_NACIONALIDADE_MAE\n"
    "  LEFT JOIN ZORDA_RH.COR_RACA CR ON CR.ID_COR_RACA = F.ID_COR_RACA\n"
    "  LEFT JOIN ZORDA_RH.ESTADO_CIVIL EC ON EC.ID_ESTADO_CIVIL = F.ID_ESTADO_CIVIL\n"
    "  LEFT JOIN ZORDA_RH.TIPO_FOLHA TF ON TF.ID_TIPO_FOLHA = F.ID_TIPO_FOLHA\n"
    "  LEFT JOIN ZORDA_RH.SINDICATO SI ON SI.ID_SINDICATO = F.ID_SINDICATO\n"
    "  LEFT JOIN ZORDA_RH.TIPO_FUNCIONARIO TFU ON TFU.ID_TIPO_FUNCIONARIO = F.ID_TIPO_FUNCIONARIO\n"
    "  LEFT JOIN ZORDA_RH.CARGO CG ON CG.ID_CARGO = F.ID_CARGO\n"
    "  LEFT JOIN ZORDA_RH.HORARIO_TRABALHO HT ON HT.ID_HORARIO_TRABALHO = F.ID_HORARIO_TRABALHO\n"
    "  LEFT JOIN ZORDA_RH.GRAU_INSTRUCAO GI ON GI.ID_GRAU_INSTRUCAO = F.ID_GRAU_INSTRUCAO\n"
    "  LEFT JOIN ZORDA_RH.TIPO_PAGAMENTO TP ON TP.ID_TIPO_PAGAMENTO = F.ID_TIPO_PAGAMENTO\n"
    "  LEFT JOIN ZORDA_FIN.BANCO BA ON BA.CODIGO_BANCO = F.CODIGO_BANCO\n"
    "  LEFT JOIN ZORDA_FIN.BANCO BF ON BF.CODIGO_BANCO = F.CODIGO_BANCO_FGTS\n"
    "  LEFT JOIN ZORDA_RH.VINCULO_EMPREGATICIO VE ON VE.ID_VINCULO_EMPREGATICIO = F.ID_VINCULO_EMPREGATICIO\n"
    "  LEFT JOIN ZORDA_RH.JORNADA_TRABALHO JT ON JT.ID_JORNADA_TRABALHO = F.ID_JORNADA_TRABALHO\n"
    "  LEFT JOIN ZORDA_RH.FPAS FP ON FP.ID_FPAS = F.ID_FPAS\n"
    "  LEFT JOIN ZORDA_RH.OCORRENCIA_SEFIP OS ON OS.ID_OCORRENCIA_SEFIP = F.ID_OCORRENCIA_SEFIP\n"
    "  LEFT JOIN ZORDA_RH.CATEGORIA_TRABALHADOR CT ON CT.ID_CATEGORIA_TRABALHADOR = F.ID_CATEGORIA_TRABALHADOR\n"
    "  LEFT JOIN ZORDA_RH.PLANO_SAUDE PS ON PS.ID_PLANO_SAUDE = F.ID_PLANO_SAUDE\n"
    "  LEFT JOIN ZORDA_RH.CAGED CA ON CA.ID_CAGED = F.ID_CAGED_ADMISSAO\n"
    "  LEFT JOIN ZORDA_RH.CAGED CD ON CD.ID_CAGED = F.ID_CAGED_DEMISSAO\n"
    "  LEFT JOIN ZORDA_RH.CAUSA_DEMISSAO CDM ON CDM.ID_CAUSA_DEMISSAO = F.ID_CAUSA_DEMISSAO\n"
    "  LEFT JOIN ZORDA_RH.TIPO_AVISO TA ON TA.ID_TIPO_AVISO = F.ID_TIPO_AVISO\n"
    "  LEFT JOIN ZORDA_FIS.SEGURADORA SG ON SG.ID_SEGURADORA = F.ID_SEGURADORA\n"
    " WHERE F.ID_ENTIDADE = :ID_ENTIDADE\n"
    "   AND F.CODIGO_RE = DECODE(:CODIGO_RE, 0, F.CODIGO_RE, :CODIGO_RE)\n"
    "   AND F.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, F.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
    "   AND F.TIPO = 'TR'\n"
    "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE RE\n"
    "                 JOIN ZORDA_VEN.TIPO_ENTIDADE TE ON TE.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE\n"
    "                WHERE RE.ID_ENTIDADE = F.ID_ENTIDADE AND TE.CODIGO_TIPO_ENTIDADE = 10)\n"
    " ORDER BY F.DATA_DEMISSAO DESC";

// The pictures are written by statements of their own; the row's update never carries them back.
const char* const kSoDiretos[] = {"FOTO", "NOME_ARQUIVO_FOTO", "ASSINATURA"};

using funcionario::banco;
using funcionario::pinta;
using funcionario::proximoRE;
using funcionario::um;
using funcionario::vazio;

// The code fields: code column, description column, lookup statement, result column, description source.
struct Consulta {
  // Name of the edit control; the button and the description control take it with "Botao" and
  // "Descricao" added.
  const char* Edit;
  // Field of the row's query the code is typed into. It also decides on which tab the control is
  // placed.
  const char* Codigo;
  const char* Descricao;
  const char* Sql;
  // Position, counted from 1, of the lookup column whose value goes into the code field.
  int Resultado;
  const char* Tabela;
  const char* ColunaDescricao;
  // Column of Tabela the typed code is matched against. It has to hold the same kind of value as
  // the Resultado column, or typing a code and picking it from the lookup would mean different
  // rows.
  const char* Chave;
};
// The order here is the order of the rows on each tab. In most entries the code is the second
// lookup column. The insurer lists its code first, hence 1. The worker category shows a readable
// code second but stores the id, hence 3. A new entry needs its code and description columns in
// kTerceiro, and lands on the personal data tab unless the constructor's loop names another one
// for it.
const Consulta kConsultas[] = {
    {"dbeNacionalidade", "CODIGO_NACIONALIDADE", "DESCRICAO_NACIONALIDADE",
     "SELECT DESCRICAO \"Descrição\", CODIGO_NACIONALIDADE \"Código\" FROM ZORDA_RH.NACIONALIDADE", 2,
     "ZORDA_RH.NACIONALIDADE", "DESCRICAO", "CODIGO_NACIONALIDADE"},
    {"dbeNacionalidadeMae", "CODIGO_NACIONALIDADE_MAE", "DESCRICAO_NACIONALIDADE_MAE",
     "SELECT DESCRICAO \"Descrição\", CODIGO_NACIONALIDADE \"Código\" FROM ZORDA_RH.NACIONALIDADE", 2,
     "ZORDA_RH.NACIONALIDADE", "DESCRICAO", "CODIGO_NACIONALIDADE"},
    {"dbeNacionalidadePai", "CODIGO_NACIONALIDADE_PAI", "DESCRICAO_NACIONALIDADE_PAI",
     "SELECT DESCRICAO \"Descrição\", CODIGO_NACIONALIDADE \"Código\" FROM ZORDA_RH.NACIONALIDADE", 2,
     "ZORDA_RH.NACIONALIDADE", "DESCRICAO", "CODIGO_NACIONALIDADE"},
    {"dbeRaca", "CODIGO_COR_RACA", "DESCRICAO_COR_RACA",
     "SELECT DESCRICAO \"Descrição\", CODIGO_COR_RACA \"Código\" FROM ZORDA_RH.COR_RACA", 2, "ZORDA_RH.COR_RACA",
     "DESCRICAO", "CODIGO_COR_RACA"},
    {"dbeEstadoCivil", "CODIGO_ESTADO_CIVIL", "DESCRICAO_ESTADO_CIVIL",
     "SELECT DESCRICAO \"Descrição\", CODIGO_ESTADO_CIVIL \"Código\" FROM ZORDA_RH.ESTADO_CIVIL", 2,
     "ZORDA_RH.ESTADO_CIVIL", "DESCRICAO", "CODIGO_ESTADO_CIVIL"},
    {"dbeFuncao", "CODIGO_FUNCAO", "DESCRICAO_FUNCAO",
     "SELECT DESCRICAO \"Descrição\", CODIGO_FUNCAO \"Código\" FROM ZORDA_RH.FUNCAO", 2, "ZORDA_RH.FUNCAO", "DESCRICAO",
     "CODIGO_FUNCAO"},
    {"dbeBancoFgts", "CODIGO_BANCO_FGTS", "NOME_BANCO_FGTS", "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ZORDA_FIN.BANCO",
     2, "ZORDA_FIN.BANCO", "NOME", "CODIGO_BANCO"},
    {"dbeSeguradora", "ID_SEGURADORA", "NOME_SEGURADORA",
     "SELECT ID_SEGURADORA \"Código\", NOME \"Nome\" FROM ZORDA_FIS.SEGURADORA", 1, "ZORDA_FIS.SEGURADORA", "NOME",
     "ID_SEGURADORA"},
    {"dbeGrauInstrucao", "CODIGO_GRAU_INSTRUCAO", "DESCRICAO_GRAU_INSTRUCAO",
     "SELECT DESCRICAO \"Descrição\", CODIGO_GRAU_INSTRUCAO \"Código\" FROM ZORDA_RH.GRAU_INSTRUCAO", 2,
     "ZORDA_RH.GRAU_INSTRUCAO", "DESCRICAO", "CODIGO_GRAU_INSTRUCAO"},
    {"dbeTipoPagamento", "ID_TIPO_PAGAMENTO", "DESCRICAO_TIPO_PAGAMENTO",
     "SELECT DESCRICAO \"Descrição\", ID_TIPO_PAGAMENTO \"Código\" FROM ZORDA_RH.TIPO_PAGAMENTO", 2,
     "ZORDA_RH.TIPO_PAGAMENTO", "DESCRICAO", "ID_TIPO_PAGAMENTO"},
    {"dbeBanco", "CODIGO_BANCO", "NOME_BANCO", "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ZORDA_FIN.BANCO", 2,
     "ZORDA_FIN.BANCO", "NOME", "CODIGO_BANCO"},
    {"dbeVinculo", "CODIGO_VINCULO_EMPREGATICIO", "DESCRICAO_VINCULO_EMPREGATICIO",
     "SELECT DESCRICAO \"Nome\", CODIGO_VINCULO_EMPREGATICIO \"Código\" FROM ZORDA_RH.VINCULO_EMPREGATICIO", 2,
     "ZORDA_RH.VINCULO_EMPREGATICIO", "DESCRICAO", "CODIGO_VINCULO_EMPREGATICIO"},
    {"dbeCategoria", "ID_CATEGORIA_TRABALHADOR", "DESCRICAO_CATEGORIA",
     "SELECT DESCRICAO \"Descrição\", CODIGO_CATEGORIA_TRABALHADOR \"Código\", ID_CATEGORIA_TRABALHADOR \"Chave\""
     " FROM ZORDA_RH.CATEGORIA_TRABALHADOR",
     3, "ZORDA_RH.CATEGORIA_TRABALHADOR", "DESCRICAO", "ID_CATEGORIA_TRABALHADOR"},
};

// The initialiser runs when the library is loaded and registers the factory as a side effect; the
// bool itself carries no information. The constructor mentions it only so that it counts as used.
const bool registrado = [] {
  RegistraFormularioPapel(PapelEntidade::Terceiro, [](TComponent* owner) -> TForm* {
    // The global is set before the form is handed back, so code that reaches the form through it
    // finds the same instance the caller receives.
    auto* f = zorda::ui::create<TF_Entidade2_Terceiro>(owner);
    F_Entidade2_Terceiro = f;
    return f;
  });
  return true;
}();

// As "&Detalhe" opens it: the master editor on the entity (not shown), then the form; the master
// reloads and commits afterwards.
const ScreenRegistration registro({QStringLiteral("TF_Entidade2_Terceiro"),
                                   {QStringLiteral("ID_ENTIDADE")},
                                   {QStringLiteral("8504")},
                                   [](const QStringList& k) { AbrePapelPeloDetalhe(PapelEntidade::Terceiro, k[0]); }});

}  // namespace

// The vector is built on the first call and shared by later ones, so the reference stays valid
// while the program runs.
const std::vector<const char*>& FlagsZeroTerceiro() {
  static const std::vector<const char*> v(std::begin(kFlagsZero), std::end(kFlagsZero));
  return v;
}

// Gives the lowest whole number from 1 up that the list does not hold. The list must be in
// ascending order, because the search stops at the first value above the expected one. With 1, 2,
// 2, 4 the expected value goes to 2, then 3, the second 2 is passed over, and 4 ends the search
// with 3. An empty list gives 1, a list without gaps gives its last value plus 1, and one that
// begins at 3 gives 1.
double PrimeiraLacuna(const std::vector<double>& Ordenados) {
  double esperado = 1;
  for (double v : Ordenados) {
    if (v < esperado)
      continue;  // repeated or below 1
    if (v > esperado)
      break;
    esperado = v + 1;
  }
  return esperado;
}

// The base class and Contrato are set up before the body runs, so the body finds dsFuncionario as
// Contrato leaves it. The body then goes from statements to events to controls, and the order
// counts: the tabs must exist before their controls, and the job-code controls before the loop
// over kConsultas that reuses them. It already queries the table's columns, so a working database
// connection is needed to create the form.
TF_Entidade2_Terceiro::TF_Entidade2_Terceiro(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Terceiro")),
      Contrato(*this, qryFuncionario, dsFuncionario, PapelEntidade::Terceiro) {
  (void)registrado;
  setCaption(QStringLiteral("Terceiro"));
  resize(820, 560);
  banco(qryFuncionario).sql().setText(QString::fromUtf8(kTerceiro));
  // With cached updates a post changes only the copy in memory. The statements of usqlFuncionario
  // reach the database when the cache is applied, which depoisDeGravar sees to.
  qryFuncionario.setCachedUpdates(true);
  qryFuncionario.setUpdateObject(&usqlFuncionario);
  {
    // Every own column of the row, as the table has them.
    Query colunas;
    // A condition that is never true returns no rows but still describes the columns. A column
    // added to the table thus enters the insert and the update without a change here.
    banco(colunas).sql().setText(QStringLiteral("SELECT * FROM ZORDA_RH.FUNCIONARIO WHERE 1 = 0"));
    colunas.open();
    // cols and params run in parallel, one entry per column, and have to stay the same length for
    // the insert. sets serves the update alone and leaves some columns out.
    QStringList cols, params, sets;
    for (int i = 0; i < colunas.fieldCount(); ++i) {
      const QString c = colunas.field(i).fieldName();
      cols << c;
      params << u':' + c;
      // The picture columns are kept out of the update only; the insert still names them. The
      // birth date is left out here because it is added below with another source.
      if (std::none_of(std::begin(kSoDiretos), std::end(kSoDiretos), [&](const char* d) { return c == QLatin1String(d); }) &&
          c != QLatin1String("DATA_NASCIMENTO"))
        sets << c + QStringLiteral(" = :") + c;
    }
    // The joined query brings the entity's birth date as NASCIMENTO_ENTIDADE, and that is the
    // value stored. The parameter is replaced at the column's own position, so columns and values
    // still match; indexOf gives -1 when there is no such column, and the insert is then left
    // alone.
    const int nasc = int(cols.indexOf(QStringLiteral("DATA_NASCIMENTO")));
    if (nasc >= 0)
      params[nasc] = QStringLiteral(":NASCIMENTO_ENTIDADE");
    sets << QStringLiteral("DATA_NASCIMENTO = :NASCIMENTO_ENTIDADE");
    usqlFuncionario.insertSql().setText(QStringLiteral("INSERT /*PRG #4375*/ INTO ZORDA_RH.FUNCIONARIO (%1) VALUES (%2)")
                                            .arg(cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    // OLD_ asks for the value the field had before the edit, so the statement finds the stored row
    // by its original key. The text becomes, for example, SET NOME = :NOME, and so on, ending in
    // DATA_NASCIMENTO = :NASCIMENTO_ENTIDADE.
    usqlFuncionario.modifySql().setText(
        QStringLiteral("UPDATE /*PRG #4375*/ ZORDA_RH.FUNCIONARIO SET %1 WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO")
            .arg(sets.join(QStringLiteral(", "))));
    usqlFuncionario.deleteSql().setText(QStringLiteral(
        "DELETE /*PRG #4375*/ FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO"));
  }
  // The row's life cycle hangs on these three: defaults after an insert, checks before a post,
  // writing after it. They hold for each post of this query, whichever method starts it.
  qryFuncionario.afterInsert = [this](DataSet& ds) { depoisDeInserir(ds); };
  qryFuncionario.beforePost = [this](DataSet& ds) { antesDeGravar(ds); };
  qryFuncionario.afterPost = [this](DataSet& ds) { depoisDeGravar(ds); };
  qryFuncionario.onUpdateError = [](DataSet&, const zorda::data::DataError& e, zorda::data::UpdateKind,
                                    zorda::data::UpdateAction& acao) {
    // The database's own message is shown and the apply is ended with Abort, so a failed row is
    // not passed over as though it had been written.
    MessageDlg(t("Erro durante a gravação dos dados.") + u'\r' + e.text(), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    acao = zorda::data::UpdateAction::Abort;
  };
  {
    // Assigning a new handler replaces the one already on the data source. It is copied first and
    // called from the new one, so what was attached earlier goes on working; the copy may be
    // empty, hence the test.
    auto anterior = dsFuncionario.onDataChange;
    dsFuncionario.onDataChange = [this, anterior](zorda::data::DataSource& ds, zorda::data::Field* f) {
      if (anterior)
        anterior(ds, f);
      // A dismissed row leaves the save button as it is.
      if (qryFuncionario.isActive() && qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull())
        B_Grava->setEnabled(editando());
    };
  }

  // DESCRICAO_REFERENCIA is worked out by the statement and is no column of the table, so the
  // insert and update texts leave it out.
  banco(qryReferencias).sql().setText(QStringLiteral(
      "SELECT CODIGO_FUNCIONARIO, ID_FUNCIONARIO_REFERENCIA, REFERENCIA, NOME, FONE1, FONE2, SUBSTR(OBSERVACAO, 1, 200) OBSERVACAO,"
      " DECODE(REFERENCIA, 'P', 'Pessoal', 'Comercial') DESCRICAO_REFERENCIA"
      " FROM ZORDA_RH.FUNCIONARIO_REFERENCIA WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO ORDER BY ID_FUNCIONARIO_REFERENCIA"));
  qryReferencias.setCachedUpdates(true);
  qryReferencias.setUpdateObject(&updReferencias);
  updReferencias.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_RH.FUNCIONARIO_REFERENCIA (CODIGO_FUNCIONARIO, ID_FUNCIONARIO_REFERENCIA, REFERENCIA, NOME, FONE1,"
      " FONE2, OBSERVACAO) VALUES (:CODIGO_FUNCIONARIO, :ID_FUNCIONARIO_REFERENCIA, :REFERENCIA, :NOME, :FONE1, :FONE2,"
      " :OBSERVACAO)"));
  // The list shows the observation cut to 200 characters: an untouched one keeps its stored whole text.
  updReferencias.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_RH.FUNCIONARIO_REFERENCIA SET REFERENCIA = :REFERENCIA, NOME = :NOME, FONE1 = :FONE1, FONE2 = :FONE2,"
      " OBSERVACAO = CASE WHEN :OBSERVACAO = :OLD_OBSERVACAO THEN OBSERVACAO ELSE :OBSERVACAO END"
      " WHERE ID_FUNCIONARIO_REFERENCIA = :OLD_ID_FUNCIONARIO_REFERENCIA"));
  updReferencias.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_RH.FUNCIONARIO_REFERENCIA WHERE ID_FUNCIONARIO_REFERENCIA = :OLD_ID_FUNCIONARIO_REFERENCIA"));
  // Fills what the reference form does not ask for: the key from its sequence, the owner's code
  // from the current row, and the personal kind as default. The owner's code must exist by now,
  // which is why editaReferencia posts a new third party before it gets here.
  qryReferencias.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_FUNCIONARIO_REFERENCIA"))
        .setValue(ProximoSequencial(QStringLiteral("ZORDA_RH.SQ_FUNCIONARIO_REFERENCIA")));
    ds.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
    ds.fieldByName(QStringLiteral("REFERENCIA")).setValue(QStringLiteral("P"));
  };
  // The select computed the description when the list was opened. Working it out again by the same
  // rule lets the grid show a changed kind at once: C turns into Comercial without a reload.
  qryReferencias.beforePost = [](DataSet& ds) {
    ds.fieldByName(QStringLiteral("DESCRICAO_REFERENCIA"))
        .setValue(ds.fieldByName(QStringLiteral("REFERENCIA")).asString() == QLatin1String("P") ? QStringLiteral("Pessoal")
                                                                                                 : QStringLiteral("Comercial"));
  };
  // Sends the change to the database and then clears it from the cache, so it is not sent again
  // with the next one. References are written here, on their own, not with the third party's save
  // button.
  const auto aplica = [this](DataSet&) {
    qryReferencias.applyUpdates();
    qryReferencias.commitUpdates();
  };
  qryReferencias.afterPost = aplica;
  qryReferencias.afterDelete = aplica;

  // Newest entry first, since the key is sorted downwards.
  banco(Q_Historico).sql().setText(QStringLiteral(
      "SELECT ID_HISTORICO_BLOQUEIO_TRANSP, CODIGO_EQUIPAMENTO, ID_ENTIDADE, DATA_HISTORICO_BLOQUEIO, DATA_CRIACAO,"
      " USUARIO_CRIACAO, SITUACAO, MOTIVO, DECODE(SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO"
      " FROM ZORDA_FIS.HISTORICO_BLOQUEIO_TRANSPORTE WHERE ID_ENTIDADE = :ID_ENTIDADE ORDER BY ID_HISTORICO_BLOQUEIO_TRANSP DESC"));
  // TAMANHO is a text for the grid. Below 1048576 bytes (1024 * 1024) the size is given in KB,
  // from there on in MB: 512000 bytes show as 500.00 KB and 3145728 as 3.00 MB. An empty file
  // counts as 0.
  banco(Q_Arquivo).sql().setText(QStringLiteral(
      "SELECT ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, DESCRICAO, ARQUIVO, DATA_CRIACAO,"
      " CASE WHEN NVL(DBMS_LOB.GETLENGTH(ARQUIVO), 0) < 1048576"
      " THEN TO_CHAR(NVL(DBMS_LOB.GETLENGTH(ARQUIVO), 0) / 1024, '999,999.00') || ' KB'"
      " ELSE TO_CHAR(DBMS_LOB.GETLENGTH(ARQUIVO) / 1048576, '999,999.00') || ' MB' END TAMANHO"
      " FROM ZORDA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO = :ID_FUNCIONARIO"
      " AND (DESCRICAO LIKE '%.jpeg' OR DESCRICAO LIKE '%.jpg' OR DESCRICAO LIKE '%.bmp') ORDER BY ID_FUNCIONARIO_ARQUIVO"));
  // Files are added or deleted, not changed, so Upd_Arquivo is given an insert and a delete
  // statement and no update.
  Q_Arquivo.setCachedUpdates(true);
  Q_Arquivo.setUpdateObject(&Upd_Arquivo);
  Upd_Arquivo.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_RH.FUNCIONARIO_ARQUIVO (ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, DESCRICAO, ARQUIVO, DATA_CRIACAO)"
      " VALUES (:ID_FUNCIONARIO_ARQUIVO, :ID_FUNCIONARIO, :DESCRICAO, :ARQUIVO, :DATA_CRIACAO)"));
  Upd_Arquivo.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO_ARQUIVO = :OLD_ID_FUNCIONARIO_ARQUIVO"));
  // A new file is written as soon as it is posted. An error in the apply comes out of post() and
  // so reaches the handler in AdicionaArquivo. Deleting has no such event and applies its change
  // itself.
  Q_Arquivo.afterPost = [this](DataSet&) {
    Q_Arquivo.applyUpdates();
    Q_Arquivo.commitUpdates();
  };
  // The companies this person is also linked to. The rows key on CODIGO_FUNCIONARIO, so
  // AtualizaGridEmpresa has to set that parameter before each opening.
  banco(qryFuncEmpresa).sql().setText(QStringLiteral(
      "SELECT FE.SEQUENCIAL_FUNCIONARIO_EMPRESA, FE.CODIGO_EMPRESA, FE.CODIGO_FUNCIONARIO, E.RAZAO_SOCIAL, E.CGC"
      " FROM ZORDA_RH.FUNCIONARIO_EMPRESA FE JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = FE.CODIGO_EMPRESA"
      " WHERE FE.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO ORDER BY FE.CODIGO_EMPRESA"));
  banco(qryFuncDependente).sql().setText(QStringLiteral(
      "SELECT D.ID_DEPENDENTE, D.CODIGO_FUNCIONARIO, D.NOME, D.CPF, N.DESCRICAO DESCRICAO_NACIONALIDADE,"
      " EC.DESCRICAO DESCRICAO_ESTADO_CIVIL FROM ZORDA_RH.DEPENDENTE D"
      " JOIN ZORDA_RH.NACIONALIDADE N ON N.ID_NACIONALIDADE = D.ID_NACIONALIDADE"
      " JOIN ZORDA_RH.ESTADO_CIVIL EC ON EC.ID_ESTADO_CIVIL = D.ID_ESTADO_CIVIL"
      " WHERE D.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO ORDER BY D.ID_DEPENDENTE"));
  // The dependants' CPF shown with the system's CPF mask.
  qryFuncDependente.afterOpen = [](DataSet& ds) {
    // Done after each opening, when the fields are there to take a mask; a result without a CPF
    // column is simply left as it is.
    if (zorda::data::Field* f = ds.findField(QStringLiteral("CPF")))
      f->setEditMask(RetornaConfig(QStringLiteral("mascara_cpf")).toString());
  };

  // ---- controls
  auto* raiz = new QGridLayout(ClientArea);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  raiz->addWidget(PageControl1, 0, 0);
  // Creates a tab, stores it in the member passed by reference and returns the grid its controls
  // go into. The tabs appear in the order of these calls.
  const auto aba = [&](TTabSheet*& ts, const char* nome, const char* titulo) {
    ts = new TTabSheet(this, PageControl1, QLatin1String(nome), t(titulo));
    return new QGridLayout(ts);
  };
  QGridLayout* gDados = aba(tsDadosPessoais, "tsDadosPessoais", "Dados Pessoais");
  QGridLayout* gDoc = aba(tsDocumentos, "tsDocumentos", "Documentos");
  QGridLayout* gIdent = aba(tsIdentificacao, "tsIdentificacao", "Identificação");
  QGridLayout* gDep = aba(tsDependentes, "tsDependentes", "Dependentes");
  QGridLayout* gRef = aba(tsReferencias, "tsReferencias", "Referências");
  QGridLayout* gFotos = aba(tsFotos, "tsFotos", "Fotos");
  {
    grdArquivos = new TDBGrid(this, tsFotos, QStringLiteral("grdArquivos"));
    grdArquivos->setDataSource(&dsArquivo);
    // The grid only lists the files; adding and removing go through the two buttons, which also
    // write to the database.
    grdArquivos->ReadOnly = true;
    grdArquivos->setColumns({readOnlyColumn("DESCRICAO", "Descrição", 220), readOnlyColumn("TAMANHO", "Tamanho", 100)});
    imgArquivo = new TImagemAssinatura(this, tsFotos, QStringLiteral("imgArquivo"));
    imgArquivo->setDataSource(&dsArquivo);
    imgArquivo->setDataField(QStringLiteral("ARQUIVO"));
    imgArquivo->setMinimumSize(240, 180);
    imgArquivo->OnDblClick = [this](TComponent* s) { imgArquivoDblClick(s); };
    btnAdicionaArquivo = new TButton(this, tsFotos, QStringLiteral("btnAdicionaArquivo"), QStringLiteral("Adiciona Arquivo"));
    btnExcluiArquivo = new TButton(this, tsFotos, QStringLiteral("btnExcluiArquivo"), QStringLiteral("Exclui Arquivo"));
    btnAdicionaArquivo->setToolTip(QStringLiteral("Adiciona Arquivo"));
    btnExcluiArquivo->setToolTip(QStringLiteral("Exclui Arquivo"));
    gFotos->addWidget(grdArquivos, 0, 0, 1, 2);
    gFotos->addWidget(imgArquivo, 0, 2);
    gFotos->addWidget(btnAdicionaArquivo, 1, 0);
    gFotos->addWidget(btnExcluiArquivo, 1, 1);
    btnAdicionaArquivo->OnClick = [this](TComponent* s) { btnAdicionaArquivoClick(s); };
    btnExcluiArquivo->OnClick = [this](TComponent* s) { btnExcluiArquivoClick(s); };
  }
  QGridLayout* gHist = aba(tsHistorico, "tsHistorico", "Histórico Bloqueio");
  (void)gFotos;

  // Creates an edit control bound to the third-party row. The last argument makes it read-only, as
  // the descriptions brought by joins need.
  const auto edit = [&](QWidget* pai, const char* nome, const char* campo, bool leitura = false) {
    return editDados(this, pai, nome, &dsFuncionario, campo, leitura);
  };
  // Next free row of each tab's grid. A grid not seen before starts at 0, because a map creates a
  // missing entry with that value. Code that places a control without linha must advance the
  // counter itself, or the next control lands on the same row.
  std::map<QGridLayout*, int> linhas;
  // Puts a caption in column 0 and up to three controls in columns 1 to 3, then moves to the next
  // row. The caption takes the first control's parent, so it appears on the same tab.
  const auto linha = [&](QGridLayout* g, const char* rotulo, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
    const int l = linhas[g]++;
    g->addWidget(new TLabel(this, a->parentWidget(), QString(), t(rotulo)), l, 0);
    g->addWidget(a, l, 1);
    if (b)
      g->addWidget(b, l, 2);
    if (c)
      g->addWidget(c, l, 3);
  };
  dbeEmpresa = edit(tsDadosPessoais, "dbeEmpresa", "CODIGO_EMPRESA");
  sbPesquisaEmpresa = new TSpeedButton(this, tsDadosPessoais, QStringLiteral("sbPesquisaEmpresa"), QStringLiteral("..."));
  dbeRazaoSocial = edit(tsDadosPessoais, "dbeRazaoSocial", "RAZAO_SOCIAL_EMPRESA", true);
  linha(gDados, "Empresa", dbeEmpresa, sbPesquisaEmpresa, dbeRazaoSocial);
  dbeReferencia = edit(tsDadosPessoais, "dbeReferencia", "REFERENCIA_NUMERICA");
  btnProximaReferencia = new TSpeedButton(this, tsDadosPessoais, QStringLiteral("btnProximaReferencia"), QStringLiteral("+"));
  btnProximaReferencia->setHint(t("Gerar próximo código  Referência Numérica"));
  linha(gDados, "Referência Numérica", dbeReferencia, btnProximaReferencia);
  dbeFuncao = edit(tsDadosPessoais, "dbeFuncao", "CODIGO_FUNCAO");
  sbPesquisaCodigoFuncao = new TSpeedButton(this, tsDadosPessoais, QStringLiteral("sbPesquisaCodigoFuncao"), QStringLiteral("..."));
  dbeDescricaoFuncao = edit(tsDadosPessoais, "dbeDescricaoFuncao", "DESCRICAO_FUNCAO", true);
  linha(gDados, "Código Função", dbeFuncao, sbPesquisaCodigoFuncao, dbeDescricaoFuncao);
  rgSituacao = new TDBRadioGroup(this, tsDadosPessoais, QStringLiteral("rgSituacao"), t("Situação"));
  rgSituacao->setItems({QStringLiteral("Ativo"), QStringLiteral("Desligado")});
  rgSituacao->Values = {QStringLiteral("A"), QStringLiteral("D")};
  rgSituacao->setDataSource(&dsFuncionario);
  rgSituacao->setDataField(QStringLiteral("SITUACAO"));
  // A radio group has its own title and spans the four columns, so it takes a row without going
  // through linha.
  gDados->addWidget(rgSituacao, linhas[gDados]++, 0, 1, 4);
  rgSexo = new TDBRadioGroup(this, tsDadosPessoais, QStringLiteral("rgSexo"), QStringLiteral("Sexo"));
  rgSexo->setItems({QStringLiteral("Feminino"), QStringLiteral("Masculino")});
  rgSexo->Values = {QStringLiteral("F"), QStringLiteral("M")};
  rgSexo->setDataSource(&dsFuncionario);
  rgSexo->setDataField(QStringLiteral("SEXO"));
  gDados->addWidget(rgSexo, linhas[gDados]++, 0, 1, 4);
  linha(gDados, "Local Nascimento", edit(tsDadosPessoais, "dbeLocalNascimento", "LOCAL_NASCIMENTO"),
        edit(tsDadosPessoais, "dbeUfNascimento", "UF_NASCIMENTO"));
  dbeNomeMae = edit(tsDadosPessoais, "dbeNomeMae", "NOME_MAE");
  linha(gDados, "Nome Mãe", dbeNomeMae);
  linha(gDados, "Nome Pai", edit(tsDadosPessoais, "dbeNomePai", "NOME_PAI"));
  linha(gDados, "Nome Conjuge", edit(tsDadosPessoais, "dbeNomeConjuge", "NOME_CONJUGE"));
  cbDeficiente = caixaDados(this, tsDadosPessoais, "cbDeficiente", &dsFuncionario, "DEFICIENTE_FISICO", t("Possui Deficiência"));
  // The kinds are fixed in the statement, not read from a table. TIPO_DEFICIENCIA stores the
  // number, 1 to 6, and the list shows its text.
  banco(qryTipoDeficiencia).sql().setText(QString::fromUtf8(
      "SELECT 1 CODIGO, 'Fisíca' DESCRICAO FROM DUAL UNION ALL SELECT 2, 'Auditiva' FROM DUAL"
      " UNION ALL SELECT 3, 'Visual' FROM DUAL UNION ALL SELECT 4, 'Mental' FROM DUAL"
      " UNION ALL SELECT 5, 'Múltipla' FROM DUAL UNION ALL SELECT 6, 'Reabilitado' FROM DUAL"));
  cbTipoDeficiencia = new TDBLookupComboBox(this, tsDadosPessoais, QStringLiteral("cbTipoDeficiencia"));
  cbTipoDeficiencia->setDataSource(&dsFuncionario);
  cbTipoDeficiencia->setDataField(QStringLiteral("TIPO_DEFICIENCIA"));
  cbTipoDeficiencia->setListSource(&dsTipoDeficiencia);
  cbTipoDeficiencia->KeyField = QStringLiteral("CODIGO");
  cbTipoDeficiencia->ListField = QStringLiteral("DESCRICAO");
  // The kind matters only for a person with a disability, so the list stays hidden until the box
  // is ticked. AtualizaParametros sets the same visibility when a stored row is shown, and
  // antesDeGravar turns it on when the kind is missing.
  cbTipoDeficiencia->setVisible(false);
  cbDeficiente->OnClick = [this](TComponent*) { cbTipoDeficiencia->setVisible(cbDeficiente->isChecked()); };
  // Both controls share one row: the counter is read here and advanced only by the next statement.
  gDados->addWidget(cbDeficiente, linhas[gDados], 0, 1, 2);
  gDados->addWidget(cbTipoDeficiencia, linhas[gDados]++, 2, 1, 2);
  imgFoto = new TImagemFoto(this, tsDadosPessoais, QStringLiteral("imgFoto"));
  imgFoto->setToolTip(QStringLiteral("Duplo click para selecionar a foto"));
  imgFoto->setMinimumSize(120, 120);
  // Pending edits are saved before the picture is chosen, because the photo is stored under the
  // code of an existing row. An empty file name means that nothing was chosen, and the photo stays
  // as it was.
  imgFoto->OnDblClick = [this](TComponent*) {
    if (editando())
      GravaDados();
    const QString arquivo = EscolheFotoFuncionario();
    if (!arquivo.isEmpty())
      GravaFoto(arquivo);
  };
  // Column 4 lies to the right of the four columns linha uses. The photo covers rows 0 to 5, which
  // is why the signature's caption starts at row 6.
  gDados->addWidget(imgFoto, 0, 4, 6, 1);
  imgAssinatura = new TImagemAssinatura(this, tsDadosPessoais, QStringLiteral("imgAssinatura"));
  imgAssinatura->setDataSource(&dsFuncionario);
  imgAssinatura->setDataField(QStringLiteral("ASSINATURA"));
  imgAssinatura->setMinimumSize(160, 60);
  // garanteLinha comes first so that a third party not yet stored gets its row before a signature
  // is chosen for it.
  imgAssinatura->OnDblClick = [this](TComponent*) {
    garanteLinha();
    const QString arquivo = EscolheAssinaturaFuncionario();
    if (!arquivo.isEmpty())
      GravaAssinatura(arquivo);
  };
  gDados->addWidget(new TLabel(this, tsDadosPessoais, QString(), QStringLiteral("Assinatura")), 6, 4);
  gDados->addWidget(imgAssinatura, 7, 4, 3, 1);

  dbePis = edit(tsDocumentos, "dbePis", "NUMERO_PIS");
  linha(gDoc, "Pis/Pasep", dbePis);
  dbeCnh = edit(tsDocumentos, "dbeCnh", "CNH");
  linha(gDoc, "CNH", dbeCnh, edit(tsDocumentos, "dbeValidadeCnh", "DATA_VALIDADE_CNH"));
  linha(gDoc, "Órgão Emissor", edit(tsDocumentos, "dbeOrgaoEmissor", "ORGAO_EMISSOR_RG"),
        edit(tsDocumentos, "dbeUfEmissaoRg", "UF_EMISSAO_RG"));
  linha(gDoc, "Código ", edit(tsDocumentos, "dbeCodigoSeguro", "CODIGO_SEGURO"),
        edit(tsDocumentos, "dbeVigenciaSeguro", "DATA_VIGENCIA_SEGURO"));
  linha(gDoc, "Data Emissão", edit(tsDocumentos, "dbeDataEmissaoRg", "DATA_EMISSAO_RG"));
  linha(gDoc, "Carteira Trabalho", edit(tsDocumentos, "dbeCarteiraTrabalho", "NUMERO_CARTEIRA_TRABALHO"),
        edit(tsDocumentos, "dbeSerieCarteira", "SERIE_CARTEIRA_TRABALHO"),
        edit(tsDocumentos, "dbeDataEmissaoCarteira", "DATA_EMISSAO_CARTEIRA"));
  linha(gDoc, "UF Emissão", edit(tsDocumentos, "dbeUfEmissaoCarteira", "UF_EMISSAO_CARTEIRA"));
  linha(gDoc, "Título Eleitor", edit(tsDocumentos, "dbeTituloEleitor", "TITULO_ELEITOR"),
        edit(tsDocumentos, "dbeZonaTitulo", "ZONA_TITULO_ELEITOR"), edit(tsDocumentos, "dbeSecaoTitulo", "SECAO_TITULO_ELEITOR"));
  linha(gDoc, "Reservista", edit(tsDocumentos, "dbeReservista", "NUMERO_CARTEIRA_RESERVISTA"),
        edit(tsDocumentos, "dbeCategoriaReservista", "CATEGORIA_RESERVISTA"));
  linha(gDoc, "Agência", edit(tsDocumentos, "dbeAgenciaFgts", "CODIGO_AGENCIA_FGTS"),
        edit(tsDocumentos, "dbeDigitoAgenciaFgts", "DIGITO_AGENCIA_FGTS"));
  linha(gDoc, "Conta", edit(tsDocumentos, "dbeContaFgts", "CONTA_FGTS"),
        edit(tsDocumentos, "dbeDigitoContaFgts", "DIGITO_CONTA_FGTS"));
  // These rows go back to the personal data tab. They land below what is already there, because
  // the counter of that grid has kept its place.
  linha(gDados, "Data Chegada", edit(tsDadosPessoais, "dbeDataChegada", "DATA_CHEGADA"),
        caixaDados(this, tsDadosPessoais, "cbNaturalizado", &dsFuncionario, "NATURALIZADO", t("Naturalizado")));
  {
    auto* sangue = new TDBComboBox(this, tsDadosPessoais, QStringLiteral("cbGrupoSanguineo"));
    // The empty first entry lets a blood group be left out or taken back.
    sangue->setItems({QString(), QStringLiteral("A"), QStringLiteral("A-"), QStringLiteral("A+"), QStringLiteral("AB"),
                      QStringLiteral("AB-"), QStringLiteral("AB+"), QStringLiteral("B"), QStringLiteral("B-"),
                      QStringLiteral("B+"), QStringLiteral("O"), QStringLiteral("O-"), QStringLiteral("O+")});
    sangue->setDataSource(&dsFuncionario);
    sangue->setDataField(QStringLiteral("GRUPO_SANGUINEO"));
    linha(gDados, "Grupo Sanguíneo", sangue);
  }
  linha(gIdent, "Agência", edit(tsIdentificacao, "dbeAgencia", "CODIGO_AGENCIA"),
        edit(tsIdentificacao, "dbeDigitoAgencia", "DIGITO_AGENCIA"));
  linha(gIdent, "Conta Corrente", edit(tsIdentificacao, "dbeConta", "CONTA_BANCARIA"),
        edit(tsIdentificacao, "dbeDigitoConta", "DIGITO_CONTA_BANCARIA"));
  // Builds the controls of each table entry and ties them together in a TCampoCodigo. The company
  // is not in the table; it is handled after the loop because leaving that field does more.
  for (const Consulta& c : kConsultas) {
    // The tab follows from the code column. CODIGO_BANCO goes to the identification tab;
    // CODIGO_BANCO_FGTS contains BANCO as well but is held back by the FGTS test and ends on the
    // documents tab. CODIGO_COR_RACA matches no test and falls to personal data.
    QWidget* pai = QByteArray(c.Codigo).contains("BANCO") && !QByteArray(c.Codigo).contains("FGTS")
                       ? tsIdentificacao
                       : (QByteArray(c.Codigo) == "CODIGO_GRAU_INSTRUCAO" || QByteArray(c.Codigo) == "ID_TIPO_PAGAMENTO" ||
                          QByteArray(c.Codigo) == "CODIGO_VINCULO_EMPREGATICIO" ||
                          QByteArray(c.Codigo) == "ID_CATEGORIA_TRABALHADOR")
                             ? tsIdentificacao
                         : (QByteArray(c.Codigo) == "CODIGO_BANCO_FGTS" || QByteArray(c.Codigo) == "ID_SEGURADORA")
                             ? tsDocumentos
                             : tsDadosPessoais;
    // The job code already has its edit, button and description on the personal data tab. It is
    // only connected here; creating it again would give two controls for one field.
    TDBEdit* e = QByteArray(c.Codigo) == "CODIGO_FUNCAO" ? dbeFuncao : edit(pai, c.Edit, c.Codigo);
    TSpeedButton* b = QByteArray(c.Codigo) == "CODIGO_FUNCAO"
                          ? sbPesquisaCodigoFuncao
                          : new TSpeedButton(this, pai, QLatin1String(c.Edit) + QStringLiteral("Botao"), QStringLiteral("..."));
    if (QByteArray(c.Codigo) != "CODIGO_FUNCAO") {
      // The tab's layout is the QGridLayout that aba created, so the cast holds. Using the same
      // counter places these rows under those made by linha.
      auto* g = static_cast<QGridLayout*>(pai->layout());
      const int l = linhas[g]++;
      g->addWidget(e, l, 1);
      g->addWidget(b, l, 2);
      g->addWidget(edit(pai, (QByteArray(c.Edit) + "Descricao").constData(), c.Descricao, true), l, 3);
    }
    TCampoCodigo& cc = campos_.emplace_back();
    cc.DataSet = &qryFuncionario;
    cc.CampoCodigo = QLatin1String(c.Codigo);
    cc.CampoDescricao = QLatin1String(c.Descricao);
    cc.Edit = e;
    cc.Botao = b;
    cc.Sql = QString::fromUtf8(c.Sql);
    cc.ResultField = c.Resultado;
    // The second column setting is the description: column 2 when the code is in column 1,
    // otherwise column 1. The insurer gets 1 and 2, the worker category 3 and 1.
    cc.DefaultField = c.Resultado == 1 ? 2 : 1;
    cc.Tabela = QLatin1String(c.Tabela);
    cc.ColunaDescricao = QLatin1String(c.ColunaDescricao);
    cc.ColunaChave = QLatin1String(c.Chave);
    // Called last, once the controls, the statement and the columns above are set.
    cc.Liga();
  }
  {
    // The company code works like the others but also has an exit handler. A new company can
    // change the FPAS and the registration number, which dbeEmpresaExit takes care of.
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &qryFuncionario;
    c.CampoCodigo = QStringLiteral("CODIGO_EMPRESA");
    c.CampoDescricao = QStringLiteral("RAZAO_SOCIAL_EMPRESA");
    c.Edit = dbeEmpresa;
    c.Botao = sbPesquisaEmpresa;
    c.Sql = t("SELECT Razao_Social \"Razão Social\", Codigo_Empresa \"Código\" FROM ZORDA_FIS.Empresa");
    c.ResultField = 2;
    c.DefaultField = 1;
    c.Saida = [this] { dbeEmpresaExit(dbeEmpresa); };
    c.Liga();
  }
  btnProximaReferencia->OnClick = [this](TComponent* s) { btnProximaReferenciaClick(s); };
  // Leaving the field only warns about a wrong number; the check that stops a save is in
  // antesDeGravar.
  dbePis->OnExit = [this](TComponent* s) { dbePisExit(s); };

  grdDependentes = new TDBGrid(this, tsDependentes, QStringLiteral("grdDependentes"));
  grdDependentes->setDataSource(&dsFuncDependente);
  grdDependentes->ReadOnly = true;
  grdDependentes->setColumns({readOnlyColumn("ID_DEPENDENTE", "Código", 60), readOnlyColumn("NOME", "Nome", 260),
                              readOnlyColumn("CPF", "CPF", 120)});
  gDep->addWidget(grdDependentes, 0, 0, 1, 3);
  btnAdicionaDependente = new TButton(this, tsDependentes, QStringLiteral("btnAdicionaDependente"), QStringLiteral("&Adiciona"));
  btnModificaDependente = new TButton(this, tsDependentes, QStringLiteral("btnModificaDependente"), QStringLiteral("&Modifica"));
  btnExcluiDependente = new TButton(this, tsDependentes, QStringLiteral("btnExcluiDependente"), QStringLiteral("&Exclui"));
  gDep->addWidget(btnAdicionaDependente, 1, 0);
  gDep->addWidget(btnModificaDependente, 1, 1);
  gDep->addWidget(btnExcluiDependente, 1, 2);
  // The numbers are the modes acaoDependente expects: 0 adds, 1 modifies, 2 deletes.
  btnAdicionaDependente->OnClick = [this](TComponent*) { acaoDependente(0); };
  btnModificaDependente->OnClick = [this](TComponent*) { acaoDependente(1); };
  btnExcluiDependente->OnClick = [this](TComponent*) { acaoDependente(2); };
  // A double click does not pass through the button, so the button's state has to be tested here.
  grdDependentes->OnDblClick = [this](TComponent*) {
    if (btnModificaDependente->isEnabled())
      acaoDependente(1);
  };

  grdReferencias = new TDBGrid(this, tsReferencias, QStringLiteral("grdReferencias"));
  grdReferencias->setDataSource(&dsReferencias);
  grdReferencias->ReadOnly = true;
  grdReferencias->setColumns({readOnlyColumn("NOME", "Nome", 260), readOnlyColumn("DESCRICAO_REFERENCIA", "Tipo de Referência", 120)});
  btnAdicionaReferencia = new TButton(this, tsReferencias, QStringLiteral("btnAdicionaReferencia"), QStringLiteral("&Adiciona"));
  btnAlteraReferencia = new TButton(this, tsReferencias, QStringLiteral("btnAlteraReferencia"), QStringLiteral("&Modifica"));
  btnExcluiReferencia = new TButton(this, tsReferencias, QStringLiteral("btnExcluiReferencia"), QStringLiteral("&Exclui"));
  gRef->addWidget(grdReferencias, 0, 0, 1, 3);
  gRef->addWidget(btnAdicionaReferencia, 1, 0);
  gRef->addWidget(btnAlteraReferencia, 1, 1);
  gRef->addWidget(btnExcluiReferencia, 1, 2);
  btnAdicionaReferencia->OnClick = [this](TComponent* s) { btnAdicionaReferenciaClick(s); };
  btnExcluiReferencia->OnClick = [this](TComponent* s) { btnExcluiReferenciaClick(s); };
  btnAlteraReferencia->OnClick = [this](TComponent* s) { btnAlteraReferenciaClick(s); };
  // No test is needed here, as the click handler looks at its button itself.
  grdReferencias->OnDblClick = [this](TComponent* s) { btnAlteraReferenciaClick(s); };
  // The lists' menus only click their buttons (each action checks that its button is enabled).
  const auto menu = [this](TDBGrid* grade, std::initializer_list<std::pair<TButton*, TShortCut>> itens,
                           TButton* desligado) {
    auto* m = new TPopupMenu(this, grade->objectName() + QStringLiteral("Popup"));
    // Numbers the items so that each gets its own object name, such as grdReferenciasItem1.
    int n = 0;
    for (const auto& [botao, atalho] : itens) {
      auto* item = new TMenuItem(this, m, grade->objectName() + QStringLiteral("Item%1").arg(++n), botao->text(), atalho);
      // The item passed as desligado is listed but greyed out; with nullptr all items are enabled.
      item->Enabled = botao != desligado;
      // A lambda cannot capture a name from a structured binding before C++20, so the pointer is
      // copied into a plain variable first.
      TButton* b = botao;
      item->OnClick = [b](TComponent*) { b->Click(); };
    }
    grade->PopupMenu = m;
  };
  // Modifying a reference is greyed out in this menu, but the button and a double click on the
  // grid still do it.
  menu(grdReferencias,
       {{btnAdicionaReferencia, ShortCut(VK_INSERT)},
        {btnAlteraReferencia, ShortCut(VK_RETURN, Qt::AltModifier)},
        {btnExcluiReferencia, ShortCut(VK_DELETE, Qt::ControlModifier)}},
       btnAlteraReferencia);
  menu(grdDependentes,
       {{btnAdicionaDependente, ShortCut(VK_INSERT)},
        {btnExcluiDependente, ShortCut(VK_DELETE, Qt::ControlModifier)},
        {btnModificaDependente, ShortCut(VK_RETURN, Qt::AltModifier)}},
       nullptr);

  grdHistorico = new TDBGrid(this, tsHistorico, QStringLiteral("grdHistorico"));
  grdHistorico->setDataSource(&dsHistorico);
  grdHistorico->ReadOnly = true;
  grdHistorico->setColumns({readOnlyColumn("ID_HISTORICO_BLOQUEIO_TRANSP", "Chave Histórico", 90),
                            readOnlyColumn("DATA_HISTORICO_BLOQUEIO", "Data Histórico", 110),
                            readOnlyColumn("DATA_CRIACAO", "Data Criação", 110),
                            readOnlyColumn("USUARIO_CRIACAO", "Usuário Criação", 110),
                            readOnlyColumn("DESCRICAO_SITUACAO", "Situação", 100), readOnlyColumn("MOTIVO", "Motivo", 200)});
  linha(gHist, "Situação Atual", edit(tsHistorico, "dbeSituacaoAtual", "DESCRICAO_BLOQUEIO", true));
  // The current situation takes the first row, so the grid goes below it across the four columns.
  gHist->addWidget(grdHistorico, linhas[gHist]++, 0, 1, 4);
  // This menu works on the companies although it is attached to the history grid. Its delete item
  // acts on the current row of qryFuncEmpresa, not on the history line under the mouse, and that
  // grid of companies is kept invisible.
  pmEmpresas = new TPopupMenu(this, QStringLiteral("pmEmpresas"));
  miAdicionaEmpresa = new TMenuItem(this, pmEmpresas, QStringLiteral("miAdicionaEmpresa"), QStringLiteral("&Adiciona"),
                                    ShortCut(VK_INSERT));
  miModificaEmpresa = new TMenuItem(this, pmEmpresas, QStringLiteral("miModificaEmpresa"), QStringLiteral("&Modifica"));
  miModificaEmpresa->Enabled = false;
  miExcluiEmpresa = new TMenuItem(this, pmEmpresas, QStringLiteral("miExcluiEmpresa"), QStringLiteral("&Exclui"),
                                  ShortCut(VK_DELETE, Qt::ControlModifier));
  miAdicionaEmpresa->OnClick = [this](TComponent* s) { miAdicionaEmpresaClick(s); };
  miExcluiEmpresa->OnClick = [this](TComponent* s) { miExcluiEmpresaClick(s); };
  grdHistorico->PopupMenu = pmEmpresas;
  grdEmpresas = new TDBGrid(this, tsHistorico, QStringLiteral("grdEmpresas"));
  grdEmpresas->setDataSource(&dsFuncEmpresa);
  grdEmpresas->ReadOnly = true;
  grdEmpresas->setVisible(false);  // the companies are reached through the history grid's menu
  FirstTabField = dbeReferencia;
  // The files are read only when their tab is first opened, since the query brings the whole
  // pictures. Later visits find the query active and do not read again. The personal data tab
  // reloads the photo on each visit.
  PageControl1->OnChange = [this](TComponent*) {
    if (PageControl1->ActivePage() == tsFotos && !Q_Arquivo.isActive())
      AbreArquivos();
    if (PageControl1->ActivePage() == tsDadosPessoais)
      paginaDadosPessoais();
  };
}

TF_Entidade2_Terceiro::~TF_Entidade2_Terceiro() {
  // Another instance may have taken the global over, so it is cleared only if it still points to
  // this one.
  if (F_Entidade2_Terceiro == this)
    F_Entidade2_Terceiro = nullptr;
}

// True while the row is being changed or inserted. A closed query counts as not editing, so
// callers need no test of their own before asking.
bool TF_Entidade2_Terceiro::editando() const {
  return qryFuncionario.isActive() &&
         (qryFuncionario.state() == DataSetState::Edit || qryFuncionario.state() == DataSetState::Insert);
}

// Shows the message, moves to the field if one is given, and then aborts the running operation
// without a second message. Callers rely on it not returning: antesDeGravar goes straight on to
// store a looked-up id after a refusal for a missing one.
void TF_Entidade2_Terceiro::recusa(const QString& texto, TMsgDlgType tipo, QWidget* foco) {
  MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
  if (foco) {
    // A control on a hidden tab cannot take the focus, so its tab is brought up first. That tab is
    // fixed, so foco has to be a control of the personal data tab. A disabled field, such as the
    // company of a stored row, is skipped.
    PageControl1->setActivePage(tsDadosPessoais);
    if (foco->isEnabled() && foco->isVisible())
      foco->setFocus();
  }
  zorda::data::abortSilently();
}

// Opens the entity's row and then the two lists keyed on it. For the registration number and the
// company 0 means no restriction. The query is closed first so that it runs again with the new
// parameters.
void TF_Entidade2_Terceiro::AbreQuery(double IdEntidade, double CodigoRE, double CodigoEmpresa) {
  qryFuncionario.close();
  qryFuncionario.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(IdEntidade);
  qryFuncionario.paramByName(QStringLiteral("CODIGO_RE")).setValue(CodigoRE);
  qryFuncionario.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(CodigoEmpresa);
  qryFuncionario.open();
  AtualizaGridEmpresa(-1);
  AtualizaGridDependente(-1);
}

// Reloads the companies for the current row and puts the cursor back on the one with key CSeq. A
// negative CSeq, or a key that is no longer there after a deletion, leaves the cursor on the last
// row.
void TF_Entidade2_Terceiro::AtualizaGridEmpresa(double CSeq) {
  qryFuncEmpresa.close();
  qryFuncEmpresa.paramByName(QStringLiteral("CODIGO_FUNCIONARIO"))
      .setValue(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
  qryFuncEmpresa.open();
  if (CSeq < 0 || !qryFuncEmpresa.locate(QStringLiteral("SEQUENCIAL_FUNCIONARIO_EMPRESA"), CSeq))
    qryFuncEmpresa.last();
}

// Works like AtualizaGridEmpresa, with ID_DEPENDENTE as the key. acaoDependente hands it on as the
// callback that refreshes the list.
void TF_Entidade2_Terceiro::AtualizaGridDependente(double CSeq) {
  qryFuncDependente.close();
  qryFuncDependente.paramByName(QStringLiteral("CODIGO_FUNCIONARIO"))
      .setValue(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
  qryFuncDependente.open();
  if (CSeq < 0 || !qryFuncDependente.locate(QStringLiteral("ID_DEPENDENTE"), CSeq))
    qryFuncDependente.last();
}

// Brings the caption and the disability list in line with the current row. A row being inserted is
// captioned with the entity's code and name from the master; a stored one with its own code and
// name.
void TF_Entidade2_Terceiro::AtualizaParametros() {
  PageControl1->setActivePage(tsDadosPessoais);
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  if (qryFuncionario.state() == DataSetState::Insert)
    setCaption(QStringLiteral("Terceiro: ") + m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString() +
               QStringLiteral(" - ") + m.fieldByName(QStringLiteral("NOME")).asString());
  else
    setCaption(QStringLiteral("Terceiro: ") + qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asString() +
               QStringLiteral(" - ") + qryFuncionario.fieldByName(QStringLiteral("NOME")).asString());
  // The list query is run again before refreshList, so the combo box is filled from fresh rows.
  // Its visibility follows the stored flag, read only when there is a row to read it from.
  qryTipoDeficiencia.close();
  qryTipoDeficiencia.open();
  cbTipoDeficiencia->refreshList();
  cbTipoDeficiencia->setVisible(qryFuncionario.isActive() && !qryFuncionario.isEmpty() &&
                                qryFuncionario.fieldByName(QStringLiteral("DEFICIENTE_FISICO")).asFloat() != 0);
}

// Gives a new row its starting values. The entity's data come from the master form, NumeraNovo is
// run once the entity's id is in place, and the zero flags come last.
void TF_Entidade2_Terceiro::depoisDeInserir(DataSet& ds) {
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  setCaption(QStringLiteral("Terceiro: ") + m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString() + QStringLiteral(" - ") +
             m.fieldByName(QStringLiteral("NOME")).asString());
  const auto escreve = [&ds](const char* c, const QVariant& v) { ds.fieldByName(QLatin1String(c)).setValue(v); };
  const QVariant idEntidade = m.fieldByName(QStringLiteral("ID_ENTIDADE")).value();
  escreve("ID_ENTIDADE", idEntidade);
  escreve("SITUACAO", QStringLiteral("A"));
  // This mark makes the row a third party. kTerceiro selects on it, so a row saved without it
  // would not be found again, and antesDeGravar uses it to tell third parties from employees.
  escreve("TIPO", QStringLiteral("TR"));
  escreve("SEXO", QStringLiteral("F"));
  for (const char* c : {"APROVACAO_MODO", "APROVACAO_ORCAMENTO", "LIBERACAO_MODO"}) escreve(c, QStringLiteral("N"));
  escreve("MODO_ALTERACAO_COMISSAO", 2);
  escreve("DIAS_PRIMEIRO_PERIODO", 30);
  escreve("PERIODICIDADE_EXAME", 6);
  escreve("TIPO_CONTA", QStringLiteral("S"));
  escreve("MODO_EMISSAO_DOCUMENTO_EDOC", QStringLiteral("I"));
  for (const char* c : {"PERMITE_INF_QTDE_GANCHOS_ROMAN", "PERMITE_INF_QTDE_PALLET_ROMAN", "PERMITE_REABRIR_REQ_PRODUTO"})
    escreve(c, 1);
  // Goes with DEFICIENTE_FISICO, which is set to 0 below: without a disability there is no kind.
  ds.fieldByName(QStringLiteral("TIPO_DEFICIENCIA")).clear();
  // For a stored row these come from the join with the entity. A row just inserted has not been
  // through that query, so they are copied to show the address at once.
  for (const char* c : {"CEP", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF", "E_MAIL", "FONE"})
    escreve(c, m.fieldByName(QLatin1String(c)).value());
  // The insert statement takes the stored birth date from this field and not from DATA_NASCIMENTO,
  // so it has to be filled here for the date to be saved.
  escreve("NASCIMENTO_ENTIDADE", m.fieldByName(QStringLiteral("DATA_NASCIMENTO")).value());
  funcionario::NumeraNovo(ds, idEntidade);
  for (const char* c : kFlagsZero) escreve(c, 0);
}

// Copies the code and description of the FPAS set in the company's payroll parameters. A company
// without one clears both fields, so the value of a company chosen earlier does not stay. The row
// must already be in edit or insert state, which both callers make sure of.
void TF_Entidade2_Terceiro::fpasDaEmpresa() {
  Query f;
  banco(f).sql().setText(QStringLiteral(
      "SELECT FP.CODIGO_FPAS, FP.DESCRICAO FROM ZORDA_RH.FPAS FP JOIN ZORDA_RH.PARAMETRO_FOLHA PF ON PF.ID_FPAS = FP.ID_FPAS"
      " WHERE PF.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  f.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  f.open();
  if (f.isEmpty()) {
    qryFuncionario.fieldByName(QStringLiteral("CODIGO_FPAS")).clear();
    qryFuncionario.fieldByName(QStringLiteral("DESCRICAO_FPAS")).clear();
    return;
  }
  qryFuncionario.fieldByName(QStringLiteral("CODIGO_FPAS")).setValue(f.field(0).value());
  qryFuncionario.fieldByName(QStringLiteral("DESCRICAO_FPAS")).setValue(f.field(1).value());
}

// Updates what depends on the company: its name, the FPAS and, if so configured, the registration
// number. It does nothing while the row is only being viewed, as it would have no state to write
// in.
void TF_Entidade2_Terceiro::dbeEmpresaExit(TComponent*) {
  if (!editando())
    return;
  auto& q = qryFuncionario;
  const auto& empresa = q.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
  // With an empty company code the name is not looked up.
  if (!empresa.isNull())
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.Empresa"), QStringLiteral("RAZAO_SOCIAL"),
                               QStringLiteral("CODIGO_EMPRESA"), QString(), empresa.value()));
  // The FPAS belongs to payroll, so it is followed only where payroll is in use.
  if (RetornaConfig(QStringLiteral("utiliza_folha_pagamento")).toInt() == 1)
    fpasDaEmpresa();
  // Merely passing through the field must not renumber a stored row. With company 3 stored and
  // still 3 the number stays; changed to 5, the row takes the next number there. A new row has no
  // stored company to compare with and is numbered on each exit.
  const bool mudou = q.state() == DataSetState::Insert || empresa.value() != empresa.oldValue();
  if (mudou && RetornaConfig(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString() == QLatin1String("R")) {
    const QVariant e = empresa.value();
    // proximoRE takes a pointer to the company, hence the local copy whose address is passed.
    q.fieldByName(QStringLiteral("CODIGO_RE")).setValue(proximoRE(&e));
  }
}

// The photo, and the company's FPAS for a row without one.
void TF_Entidade2_Terceiro::paginaDadosPessoais() {
  // The photo is refreshed even when the steps below have nothing to do.
  CarregaFoto();
  if (!qryFuncionario.isActive() || qryFuncionario.isEmpty() ||
      !qryFuncionario.fieldByName(QStringLiteral("CODIGO_FPAS")).isNull())
    return;
  // Asks whether the company has an FPAS before touching the row; otherwise showing the tab would
  // put a row into edit state for nothing.
  const QVariant tem = um(QStringLiteral("SELECT COUNT(*) FROM ZORDA_RH.PARAMETRO_FOLHA PF JOIN ZORDA_RH.FPAS FP"
                                         " ON FP.ID_FPAS = PF.ID_FPAS WHERE PF.CODIGO_EMPRESA = :C"),
                          {{QStringLiteral("C"), qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
  if (tem.toDouble() == 0)
    return;
  // Filling in the FPAS needs edit state. Just showing this tab can therefore leave the row with a
  // change that still has to be saved.
  if (!editando())
    qryFuncionario.edit();
  fpasDaEmpresa();
}

// Proposes the lowest free reference number, counted over the whole table and not only over third
// parties. The statement sorts the numbers because PrimeiraLacuna needs them ascending. With 1, 2
// and 4 in use it proposes 3.
void TF_Entidade2_Terceiro::btnProximaReferenciaClick(TComponent*) {
  Query r;
  banco(r).sql().setText(QStringLiteral("SELECT REFERENCIA_NUMERICA FROM ZORDA_RH.FUNCIONARIO WHERE REFERENCIA_NUMERICA IS NOT NULL"
                                        " ORDER BY REFERENCIA_NUMERICA"));
  r.open();
  std::vector<double> v;
  for (r.first(); !r.eof(); r.next()) v.push_back(r.field(0).asFloat());
  if (!editando())
    qryFuncionario.edit();
  // The number is only proposed, not reserved. If another person takes it before the save,
  // antesDeGravar refuses the post.
  qryFuncionario.fieldByName(QStringLiteral("REFERENCIA_NUMERICA")).setValue(PrimeiraLacuna(v));
  if (dbeReferencia->isEnabled() && dbeReferencia->isVisible())
    dbeReferencia->setFocus();
}

// An empty number is accepted. Otherwise the database function decides, and 0 means invalid: the
// user gets a message and the cursor goes back, but the value stays in the field.
void TF_Entidade2_Terceiro::dbePisExit(TComponent*) {
  const QString pis = dbePis->text().trimmed();
  if (pis.isEmpty())
    return;
  if (um(QStringLiteral("SELECT ZORDA.VALIDA_PIS(:PIS) \"RESULT\" FROM DUAL"), {{QStringLiteral("PIS"), pis}}).toInt() == 0) {
    MessageDlg(t("Número do PIS/PASEP Inválido!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (dbePis->isVisible())
      dbePis->setFocus();
  }
}

// Checks and completes the row before it is posted. A refusal goes through recusa, which ends the
// post there, so the later steps do not run; values already changed by earlier steps stay in the
// row being edited. The employee check applies to new rows only and treats a missing type as not
// being a third party and a missing situation as not dismissed. The order counts where one step
// shows a control or sets an id that belongs to a later message or write.
void TF_Entidade2_Terceiro::antesDeGravar(DataSet& ds) {
  const auto campo = [&ds](const char* c) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(c)); };
  const auto texto = [&](const char* c) { return campo(c).asString(); };
  // 1. An active employee of the same company is not a third party of it.
  if (ds.state() == DataSetState::Insert &&
      um(QStringLiteral("SELECT COUNT(*) FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = :E AND CODIGO_EMPRESA = :C"
                        " AND NVL(TIPO, ' ') <> 'TR' AND NVL(SITUACAO, ' ') <> 'D'"),
         {{QStringLiteral("E"), campo("ID_ENTIDADE").value()}, {QStringLiteral("C"), campo("CODIGO_EMPRESA").value()}})
              .toDouble() > 0)
    recusa(t("O Funcionário: ") + texto("CODIGO_FUNCIONARIO") + QStringLiteral(" - ") + texto("NOME") +
               t(" já cadastrado para empresa ") + texto("CODIGO_EMPRESA") + QStringLiteral(" - ") +
               texto("RAZAO_SOCIAL_EMPRESA") + QStringLiteral("!"),
           TMsgDlgType::mtInformation, dbeEmpresa);
  // 2.
  if (!campo("REFERENCIA_NUMERICA").isNull()) {
    // A reference number belongs to one entity. Rows of the same entity are left out of the
    // search, so a person registered with two companies may keep the same number in both.
    Query r;
    banco(r).sql().setText(QStringLiteral(
        "SELECT CODIGO_FUNCIONARIO, NOME FROM ZORDA_RH.FUNCIONARIO WHERE REFERENCIA_NUMERICA = :R AND ID_ENTIDADE <> :E"));
    r.paramByName(QStringLiteral("R")).setValue(campo("REFERENCIA_NUMERICA").value());
    r.paramByName(QStringLiteral("E")).setValue(campo("ID_ENTIDADE").value());
    r.open();
    if (!r.isEmpty())
      recusa(t("A Referência Numérica ") + texto("REFERENCIA_NUMERICA") + t(" ,  já está cadastrada para o funcionário: ") +
                 r.field(0).asString() + QStringLiteral(" - ") + r.field(1).asString() + QStringLiteral("!"),
             TMsgDlgType::mtInformation, dbeEmpresa);
  }
  // 3. A driver's address and licence, when the company's billing asks for them.
  const QVariant funcaoMotorista = RetornaConfig(QStringLiteral("CODIGO_FUNCAO_MOTORISTA"));
  // The tests go from cheap to costly, and the parameter is read from the database only for a
  // driver. A missing driver code in the configuration, or a row without a job, skips the step.
  // The parameter is that of the company in use, not of the one on the row.
  if (!funcaoMotorista.isNull() && !campo("CODIGO_FUNCAO").isNull() &&
      funcaoMotorista.toDouble() == campo("CODIGO_FUNCAO").asFloat() &&
      um(QStringLiteral("SELECT OBRIGATORIO_MOTORISTA_CTE FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :C"),
         {{QStringLiteral("C"), RetornaEmpresa()}})
              .toInt() == 1) {
    // The address is tested on the master, where the entity's data are kept; the licence number
    // belongs to this row.
    if (vazio(F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("ENDERECO"))))
      recusa(t("É obrigatório informar Endereço quando parâmetro Comercial obriga validar os dados do motorista!"),
             TMsgDlgType::mtInformation, nullptr);
    if (vazio(campo("CNH")))
      recusa(t("É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!"),
             TMsgDlgType::mtInformation, nullptr);
  }
  // 4. The SEFIP occurrence by its code; a code without a row is refused rather than stored as none.
  if (vazio(campo("CODIGO_OCORRENCIA_SEFIP"))) {
    // An emptied code has to empty the id as well, or the row would keep the old occurrence.
    campo("ID_OCORRENCIA_SEFIP").clear();
  } else {
    const QVariant id = RetornaValor(QStringLiteral("ZORDA_RH.OCORRENCIA_SEFIP"), QStringLiteral("ID_OCORRENCIA_SEFIP"),
                                     QStringLiteral("CODIGO_OCORRENCIA_SEFIP"), QString(),
                                     campo("CODIGO_OCORRENCIA_SEFIP").value());
    if (id.isNull())
      recusa(t("Ocorrência SEFIP ") + texto("CODIGO_OCORRENCIA_SEFIP") + t(" não cadastrada!"), TMsgDlgType::mtError, nullptr);
    campo("ID_OCORRENCIA_SEFIP").setValue(id.toDouble());
  }
  // 5.
  if (campo("PERMITE_ESTORNAR_PRODUCAO").asFloat() == 0) {
    // These permissions only refine another one. When production may not be reversed at all, the
    // reader and manual variants are set to 0, whatever was ticked.
    campo("ESTORNAR_PRODUCAO_LEITOR").setValue(0);
    campo("ESTORNAR_PRODUCAO_MANUAL").setValue(0);
  }
  // The three pairs below follow the same rule: without the right to exclude a financial
  // distribution, for example, the right to alter one is withdrawn too.
  if (campo("PERMITE_EXCLUIR_DISTRIB_FIN").asFloat() == 0)
    campo("ALTERAR_DISTRIBUICAO").setValue(0);
  if (campo("PESO_MANUAL").asFloat() == 0)
    campo("OBRIGA_NUMERO_CAIXA_RECEPCAO").setValue(0);
  if (campo("PERMITE_ALTERAR_LOTE_IMP_EQTA").asFloat() == 0)
    campo("SOLICITA_SENHA_ALTERA_LOTE").setValue(0);
  // 6. The registries' ids by the codes shown (a code without a row gives none).
  funcionario::IdsPorCodigo(ds);
  // 7.
  if (!campo("DATA_ADMISSAO").isNull() && campo("DATA_ULTIMO_EXAME").isNull())
    campo("DATA_ULTIMO_EXAME").setValue(campo("DATA_ADMISSAO").value());
  // 8.
  if (campo("DEFICIENTE_FISICO").asFloat() == 0)
    campo("TIPO_DEFICIENCIA").clear();
  else if (campo("DEFICIENTE_FISICO").asFloat() == 1 && campo("TIPO_DEFICIENCIA").isNull()) {
    // The list has to be made visible first, because recusa gives the focus only to a control that
    // can be seen.
    cbTipoDeficiencia->setVisible(true);
    recusa(t("Informar o Tipo da Deficiência !"), TMsgDlgType::mtInformation, cbTipoDeficiencia);
  }
  // 9.
  const QString pis = campo("NUMERO_PIS").asString().trimmed();
  // Checked again here, since leaving the field gives a warning and lets the wrong number stay.
  if (!pis.isEmpty() &&
      um(QStringLiteral("SELECT ZORDA.VALIDA_PIS(:PIS) \"RESULT\" FROM DUAL"), {{QStringLiteral("PIS"), pis}}).toInt() == 0)
    recusa(t("Número do PIS/PASEP Inválido!"), TMsgDlgType::mtError, nullptr);
  // 10.
  if (campo("CANCELAR_ORDEM_COMPRA_GADO").isNull())
    campo("CANCELAR_ORDEM_COMPRA_GADO").setValue(campo("CANCELAR_OC_GADO").value());
  // 11. A vehicle owner's mother.
  if (vazio(campo("NOME_MAE"))) {
    // The owner query is run again for the entity's current CPF or CNPJ. A row found means the
    // person owns a vehicle, and then the mother's name is required; for others it may stay empty.
    auto& p = F_Entidade2_Detalhe->Q_Proprietario;
    p.close();
    p.paramByName(QStringLiteral("CPF_CNPJ")).setValue(F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("CPF_CNPJ")).value());
    p.open();
    if (!p.isEmpty())
      recusa(t("É Necessário Informar o Nome da Mãe!"), TMsgDlgType::mtError, nullptr);
  }
  // 12.
  if (!campo("ID_SEGURADORA").isNull() &&
      um(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.SEGURADORA WHERE ID_SEGURADORA = :ID"),
         {{QStringLiteral("ID"), campo("ID_SEGURADORA").value()}})
              .toDouble() == 0)
    recusa(t("ATENÇÃO! Seguradora não localizada. Por favor verifique."), TMsgDlgType::mtError, nullptr);
}

void TF_Entidade2_Terceiro::depoisDeGravar(DataSet&) {
  // The master's transaction with it: the row and what the master applied are written now.
  funcionario::GravaNaTransacao(qryFuncionario);
}

// Saves the row under the entity as the master now has it, and returns whether that succeeded. The
// button, the closing question and the methods that need a stored row all come through here.
bool TF_Entidade2_Terceiro::GravaDados() {
  PegaDadosEntidade(F_Entidade2_Detalhe->qryEntidade, entidade_);
  // The id and name are written next, which needs edit state, even when the user has changed
  // nothing on this form.
  if (!editando())
    qryFuncionario.edit();
  qryFuncionario.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(entidade_.ID);
  qryFuncionario.fieldByName(QStringLiteral("NOME")).setValue(entidade_.Nome);
  return GravaPapelEntidade(qryFuncionario, entidade_.ID, Contrato.ChaveTipo());
}

// Sees to it that a stored row exists before something is attached to it. No row at all starts
// one, which depoisDeInserir fills, and the row is then saved; pending edits are saved too. A
// stored row that is only being viewed is left alone. The state test keeps an insert already under
// way from being started over.
void TF_Entidade2_Terceiro::garanteLinha() {
  if (qryFuncionario.isEmpty() && qryFuncionario.state() != DataSetState::Insert)
    qryFuncionario.insert();
  if (editando())
    GravaDados();
}

// The dependants' rules lie in the shared routine; this method adds what belongs to this form: the
// button for the mode, the two queries, and callbacks to refresh the list, to ask whether the row
// is being edited and to save it.
void TF_Entidade2_Terceiro::acaoDependente(int Modo) {
  TButton* botao = Modo == 0 ? btnAdicionaDependente : Modo == 1 ? btnModificaDependente : btnExcluiDependente;
  funcionario::AcaoDependente(
      this, Modo, botao, qryFuncionario, qryFuncDependente, [this](double CSeq) { AtualizaGridDependente(CSeq); },
      [this] { return editando(); }, [this] { return GravaDados(); }, QStringLiteral("Terceiro"));
}

// Without a row there is no code to look the photo up by, and the picture shown is left as it is.
void TF_Entidade2_Terceiro::CarregaFoto() {
  if (qryFuncionario.isActive() && !qryFuncionario.isEmpty())
    CarregaFotoFuncionario(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value(), imgFoto);
}

// Pending edits are saved first so that the photo is stored for an existing code. The picture is
// read back only when the storing succeeded; after a failure the old one stays on the screen.
void TF_Entidade2_Terceiro::GravaFoto(const QString& Arquivo) {
  if (editando())
    GravaDados();
  if (GravaFotoFuncionario(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value(), Arquivo))
    CarregaFoto();
}

// The file is stored under the person's code, and the callback puts the bytes into the row's
// field, so the bound picture shows the new signature. Setting the field needs edit state. The
// row's own update does not carry the signature column.
void TF_Entidade2_Terceiro::GravaAssinatura(const QString& Arquivo) {
  garanteLinha();
  GravaAssinaturaFuncionario(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value(), Arquivo,
                             [this](const QByteArray& bytes) {
                               if (!editando())
                                 qryFuncionario.edit();
                               qryFuncionario.fieldByName(QStringLiteral("ASSINATURA")).setValue(bytes);
                             });
}

// The link to a company needs the person's code, so the row is stored first.
void TF_Entidade2_Terceiro::miAdicionaEmpresaClick(TComponent*) {
  garanteLinha();
  auto* f = zorda::ui::create<TF_Entidade2_Funcionario_Empresa>(this);
  F_Entidade2_Funcionario_Empresa = f;
  try {
    f->PreparaDetalhe(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asFloat(), -1, true);
    f->Entidade = QStringLiteral("Terceiro");
    f->ShowModal();
  } catch (...) {
    // The dialog is freed on both ways out; after an error the exception goes on to the caller, so
    // the failure is not hidden here.
    f->Free();
    throw;
  }
  f->Free();
}

void TF_Entidade2_Terceiro::miExcluiEmpresaClick(TComponent*) {
  funcionario::ExcluiEmpresa(qryFuncEmpresa, [this](double CSeq) { AtualizaGridEmpresa(CSeq); });
}

// The files key on the entity's code (not its id), as the employee's digital files do: both forms
// list the same rows.
QVariant TF_Entidade2_Terceiro::CodigoEntidade() const {
  return F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value();
}

// Reads the list afresh for the entity. It is called after each change too, because the size
// column is worked out by the database and a file just added has none until then.
void TF_Entidade2_Terceiro::AbreArquivos() {
  Q_Arquivo.close();
  Q_Arquivo.paramByName(QStringLiteral("ID_FUNCIONARIO")).setValue(CodigoEntidade());
  Q_Arquivo.open();
}

// Stores one picture file and returns whether it was written. An error on the way is reported here
// and leaves the list as the database has it.
bool TF_Entidade2_Terceiro::AdicionaArquivo(const QString& Arquivo) {
  // Only the name is kept as the description, without the folder. A path that ends in a slash
  // gives an empty name and is refused below.
  const QString nome = QFileInfo(Arquivo).fileName();
  if (nome.trimmed().isEmpty()) {
    MessageDlg(QStringLiteral(" Arquivo inválido! "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return false;
  }
  try {
    // The files tab may not have been opened yet, and appending needs an open query.
    if (!Q_Arquivo.isActive())
      AbreArquivos();
    Q_Arquivo.append();
    Q_Arquivo.fieldByName(QStringLiteral("ID_FUNCIONARIO_ARQUIVO")).setValue(ProximoSequencial(QStringLiteral("ZORDA_RH.SQ_FUNCIONARIO_ARQUIVO")));
    Q_Arquivo.fieldByName(QStringLiteral("DESCRICAO")).setValue(nome);
    Q_Arquivo.fieldByName(QStringLiteral("ID_FUNCIONARIO")).setValue(CodigoEntidade());
    Q_Arquivo.fieldByName(QStringLiteral("DATA_CRIACAO")).setValue(RetornaDataServidor());
    CarregaImagemBlob(Q_Arquivo, QStringLiteral("ARQUIVO"), Arquivo);
    // The post also writes the file, through the query's afterPost. A failure in the database
    // therefore ends in the handler below, just like a failure to load the picture.
    Q_Arquivo.post();
  } catch (...) {
    // Nothing half-stored stays in the list's cache.
    if (Q_Arquivo.state() == DataSetState::Insert)
      Q_Arquivo.cancel();
    // If the post went through and only the apply failed, the row is no longer in insert state but
    // still waits in the cache. Dropping it keeps it from being sent again with the next file.
    Q_Arquivo.cancelUpdates();
    MessageDlg(QStringLiteral("Erro ao Carregar Arquivo!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    AbreArquivos();
    return false;
  }
  AbreArquivos();
  return true;
}

// A new third party is stored before the file dialog opens. The row is then put into edit state,
// so it stays open for saving even if the dialog is cancelled.
void TF_Entidade2_Terceiro::btnAdicionaArquivoClick(TComponent*) {
  if (!btnAdicionaArquivo->isEnabled())
    return;
  garanteLinha();
  if (!editando() && !qryFuncionario.isEmpty())
    qryFuncionario.edit();
  zorda::ui::FileDialogRequest pedido;
  pedido.filter = QStringLiteral("JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg;|TeeChart (JPEG Image File (*.jpg)|*.jpg|JPEG Image File"
                                 " (*.jpeg)|*.jpeg|Bitmap (*.bmp)|*.bmp");
  QStringList nomes;
  if (!zorda::ui::MessageService::instance().fileDialog(pedido, nomes) || nomes.isEmpty())
    return;
  // Only the first chosen name is used.
  AdicionaArquivo(nomes.front());
}

// Without an open list, a current row and its key there is nothing to delete, so the method leaves
// before asking.
void TF_Entidade2_Terceiro::btnExcluiArquivoClick(TComponent*) {
  if (!btnExcluiArquivo->isEnabled() || !Q_Arquivo.isActive() || Q_Arquivo.isEmpty() ||
      Q_Arquivo.fieldByName(QStringLiteral("ID_FUNCIONARIO_ARQUIVO")).isNull())
    return;
  if (MessageDlg(t("Deseja excluir o arquivo?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The deletion is cached, and this query has no event that applies it, so it is sent and cleared
  // here before the list is read again.
  Q_Arquivo.deleteRecord();
  Q_Arquivo.applyUpdates();
  Q_Arquivo.commitUpdates();
  AbreArquivos();
}

void TF_Entidade2_Terceiro::imgArquivoDblClick(TComponent*) {
  if (!Q_Arquivo.isActive() || Q_Arquivo.isEmpty()) {
    MessageDlg(t("Não há foto a ser exbida, cadastre ao menos uma!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  // Written under the safe base part of its name into the private folder, handed to the desktop.
  AbreArquivoGuardado(Q_Arquivo.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                      Q_Arquivo.fieldByName(QStringLiteral("ARQUIVO")).asBytes());
}

void TF_Entidade2_Terceiro::btnAdicionaReferenciaClick(TComponent*) {
  if (btnAdicionaReferencia->isEnabled())
    editaReferencia(true);
}

void TF_Entidade2_Terceiro::btnAlteraReferenciaClick(TComponent*) {
  if (btnAlteraReferencia->isEnabled())
    editaReferencia(false);
}

// Opens the reference form on a new or on the current reference. The form shares qryReferencias
// through dsReferencias, so what is typed there goes into this list and is written by its post.
void TF_Entidade2_Terceiro::editaReferencia(bool Nova) {
  // The reference keys on the third party's code: a new row is saved first.
  if (qryFuncionario.state() == DataSetState::Insert)
    qryFuncionario.post();
  if (!editando() && !qryFuncionario.isEmpty())
    qryFuncionario.edit();
  // Changing needs a current reference; adding does not.
  if (!Nova && (!qryReferencias.isActive() || qryReferencias.isEmpty()))
    return;
  // FormCreate normally makes this form. It is created here if the global has been cleared since.
  if (!F_Entidade2_Funcionario_Referencias)
    F_Entidade2_Funcionario_Referencias = new TF_Entidade2_Funcionario_Referencias(TApplication::current(), &dsReferencias);
  zorda::data::Query* q = &qryReferencias;
  // Reads the references again for the current third party. It runs after success and after an
  // error alike, so the grid ends up showing what the database holds and no half-finished row.
  const auto reabre = [this] {
    qryReferencias.close();
    qryReferencias.paramByName(QStringLiteral("CODIGO_FUNCIONARIO"))
        .setValue(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
    qryReferencias.open();
  };
  try {
    if (Nova)
      F_Entidade2_Funcionario_Referencias->NovoRegistro(q);
    else
      F_Entidade2_Funcionario_Referencias->AlteraRegistro(q);
  } catch (...) {
    reabre();
    throw;
  }
  reabre();
}

void TF_Entidade2_Terceiro::btnExcluiReferenciaClick(TComponent*) {
  if (!btnExcluiReferencia->isEnabled() || !qryReferencias.isActive() || qryReferencias.isEmpty())
    return;
  // An unfinished edit or insert is dropped first, so the deletion starts from a row at rest. The
  // query's afterDelete then writes it at once.
  if (qryReferencias.state() == DataSetState::Edit || qryReferencias.state() == DataSetState::Insert)
    qryReferencias.cancel();
  qryReferencias.deleteRecord();
}

// Runs once, after the base class has done its part, and opens the row. The reference form is
// created here, bound to this form's own data source, and FormDestroy frees it.
void TF_Entidade2_Terceiro::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  F_Entidade2_Funcionario_Referencias = new TF_Entidade2_Funcionario_Referencias(TApplication::current(), &dsReferencias);
  // This form works on the one row of the entity, so the button for another record is hidden and
  // its width taken away.
  B_Novo->setVisible(false);
  B_Novo->setFixedWidth(0);
  PageControl1->setActivePage(tsDadosPessoais);
  // The two zeros ask for any registration number and any company.
  AbreQuery(Contrato.IdEntidade(), 0, 0);
}

// Completes the screen each time it appears. The personal data step comes before the caption and
// the field states, because it may put the row into edit state.
void TF_Entidade2_Terceiro::FormShow(TComponent*) {
  PageControl1->setActivePage(tsDadosPessoais);
  paginaDadosPessoais();
  AtualizaParametros();
  // The company can be chosen only while there is no stored row; afterwards it is locked and
  // coloured like the form's background. An entity without a row counts as new as well.
  const bool novo = qryFuncionario.state() == DataSetState::Insert || qryFuncionario.isEmpty();
  dbeEmpresa->setEnabled(novo);
  sbPesquisaEmpresa->setEnabled(novo);
  pinta(dbeEmpresa, novo ? QPalette::Base : QPalette::Button);
  if (novo && dbeEmpresa->isVisible())
    dbeEmpresa->setFocus();
  // The references hang on the code of the row, so they are opened only now that the row has been
  // read.
  qryReferencias.close();
  qryReferencias.paramByName(QStringLiteral("CODIGO_FUNCIONARIO"))
      .setValue(qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
  qryReferencias.open();
  Q_Historico.close();
  // The blocking history hangs on the entity, not on the row, and so can be listed even for a new
  // third party.
  Q_Historico.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(Contrato.IdEntidade());
  Q_Historico.open();
  CarregaFoto();
  Contrato.Mostra();
  // Set again after Mostra, and only for an active entity, so that the button matches the state of
  // the row as it is now.
  if (Contrato.EntidadeAtiva())
    B_Grava->setEnabled(editando());
}

// Decides whether the form may close. A dismissed person's row is not saved on the way out:
// changes are cancelled and closing is allowed without a question. In other cases Contrato settles
// it, with GravaDados handed over as the way to save.
void TF_Entidade2_Terceiro::FormCloseQuery(TComponent*, bool& CanClose) {
  if (qryFuncionario.isActive() && !qryFuncionario.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull()) {
    if (editando())
      qryFuncionario.cancel();
    CanClose = true;
    return;
  }
  Contrato.FechaConsulta(CanClose, [this] { return GravaDados(); });
}

void TF_Entidade2_Terceiro::FormClose(TComponent*, TCloseAction&) {
  // A vehicle owner needs a personal and a commercial reference; the form closes anyway.
  auto& p = F_Entidade2_Detalhe->Q_Proprietario;
  // Asked again on closing, since the CPF or CNPJ on the master may differ from the one last
  // searched. No row means no vehicle, and the reminders are skipped.
  p.close();
  p.paramByName(QStringLiteral("CPF_CNPJ")).setValue(F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("CPF_CNPJ")).value());
  p.open();
  if (!p.isEmpty()) {
    bool pessoal = false, comercial = false;
    // If the references were never opened, both kinds count as missing and both messages appear.
    if (qryReferencias.isActive())
      for (qryReferencias.first(); !qryReferencias.eof(); qryReferencias.next()) {
        const QString r = qryReferencias.fieldByName(QStringLiteral("REFERENCIA")).asString();
        pessoal = pessoal || r == QLatin1String("P");
        comercial = comercial || r == QLatin1String("C");
      }
    if (!pessoal)
      MessageDlg(t("É Necessário Informar uma Referência do Tipo Pessoal na Aba Referências!"), TMsgDlgType::mtError,
                 TMsgDlgBtn::mbOK);
    if (!comercial)
      MessageDlg(t("É Necessário Informar uma Referência do Tipo Comercial na Aba Referências!"), TMsgDlgType::mtError,
                 TMsgDlgBtn::mbOK);
  }
  PageControl1->setActivePage(tsDadosPessoais);
  qryFuncEmpresa.close();
}

// The global is emptied before the form is freed, so nothing can reach it while it is going. Its
// destructor then finds the pointer no longer its own and leaves it alone.
void TF_Entidade2_Terceiro::FormDestroy(TComponent*) {
  if (TF_Entidade2_Funcionario_Referencias* r = F_Entidade2_Funcionario_Referencias) {
    F_Entidade2_Funcionario_Referencias = nullptr;
    r->Free();
  }
  F_Entidade2_Terceiro = nullptr;
}

// Closes with mrOk only after a successful save; otherwise the form stays open with what was
// typed. Once the row is stored its company may no longer change, so the field and its button are
// locked as in FormShow.
void TF_Entidade2_Terceiro::B_GravaClick(TComponent*) {
  if (GravaDados()) {
    setModalResult(mrOk);
    dbeEmpresa->setEnabled(false);
    sbPesquisaEmpresa->setEnabled(false);
    pinta(dbeEmpresa, QPalette::Button);
  }
}

// Leaves with mrCancel and saves nothing itself; pending edits are the business of FormCloseQuery.
void TF_Entidade2_Terceiro::B_SairClick(TComponent*) { setModalResult(mrCancel); }

}  // namespace zorda::entities
