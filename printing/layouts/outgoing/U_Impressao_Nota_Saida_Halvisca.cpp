/*
 * Describes one fixed-position invoice layout as a Membro and hands it to executa, which calls the
 * hooks set here. Cell tables hold the positions; the hooks pick the table and the row and print
 * them through imprimeTabela. The row comes from the statement built by sqlNotaHalvisca, and
 * notaDoFormulario adds the number text and the fiscal post, so tables using those two names must
 * be printed with its result. A sheet that continues gets folhaContinuada, the last one gets
 * ultimaFolha, and both get textosDoRodape. The novo flag selects column positions, extra cells,
 * the document rule and the spooler setting.
 */
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Halvisca.h"

#include "billing/invoices/U_nota_faturada.h"
#include "billing/invoices/U_nota_faturada_impressao_sql.h"
#include "framework/LibrarySettings.h"
#include "framework/globallib/TextosGlobais.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

namespace zorda::layouts::saida {

namespace {

using printing::TTipoFonte;
using namespace celulas;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kPeso = QStringLiteral("#,##0.000");

// Takes the cell by value and returns the changed copy, so it can wrap a cell inside a table's
// initialiser.
Celula direita(Celula c, int largura) {
  c.alinha = Alinhamento::Direita;
  c.largura = largura;
  return c;
}

// A number as the form's text of it (FloatToStr): no thousands, the decimals it has.
QString textoDoNumero(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }

// The client's document: the CNPJ mask for a company (in the Novo also for an invoice whose rural
// property has a CNPJ), the CPF mask otherwise.
QString documento(const Registro& r, bool novo) {
  // CGC_CLIENTE may already hold the property's CNPJ, because the statement prefers it, so a
  // client of type F with CNPJ_PR filled still needs the company mask. The novo test comes first
  // because only the Novo's statement selects CNPJ_PR.
  const bool juridica = r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("J") ||
                        (novo && !r.texto(QStringLiteral("CNPJ_PR")).isEmpty());
  return MascaraCnpjCpf(r.texto(QStringLiteral("CGC_CLIENTE")), juridica ? QStringLiteral("J") : QStringLiteral("F"));
}

Tabela cabecalho(bool novo) {
  return {
      campo(3, 130, "NUMERO_TEXTO"),
      fixo(3, 104, QStringLiteral("X")),
      campo(8, 24, "DESCRICAO_NATUREZA_OPERACAO", 25),
      campo(8, 50, "CODIGO_NATUREZA_OPERACAO"),
      calculo(11, 24,
              [](const Registro& r) {
                return r.texto(QStringLiteral("CODIGO_CLIENTE")) + QStringLiteral("- ") + r.texto(QStringLiteral("RAZAO_SOCIAL_CLIENTE"));
              }),
      calculo(11, 101, [novo](const Registro& r) { return documento(r, novo); }),
      campo(11, 126, "DATA_EMISSAO"),
      campo(13, 24, "ENDERECO_CLIENTE"),
      campo(13, 81, "BAIRRO_CLIENTE"),
      campo(13, 109, "CEP_CLIENTE"),
      calculo(13, 126, [](const Registro& r) { return r.texto(QStringLiteral("DATA_SAIDA")).mid(0, 10); }),
      campo(15, 24, "CIDADE_CLIENTE"),
      campo(15, 75, "FONE_CLIENTE"),
      campo(15, 92, "UF_CLIENTE"),
      campo(15, 102, "INSCRICAO_ESTADUAL_CLIENTE"),
      calculo(15, 126, [](const Registro& r) { return r.texto(QStringLiteral("DATA_SAIDA")).mid(10, 20); }),
  };
}

Tabela produto(bool novo) {
  Tabela t = {
      campo(0, 20, "CODIGO_GRUPO"),
      direita(numero(0, 24, "CODIGO_PRODUTO", QStringLiteral("######")), 7),
      campo(0, 33, "NOME_PRODUTO", 25),
      direita(numero(0, 60, "QUANTIDADE", QStringLiteral("###")), 3),
      fixo(0, 65, QStringLiteral("PC")),
      campo(0, novo ? 80 : 89, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, novo ? 88 : 93, "CODIGO_UNIDADE_MEDIDA"),
      direita(numero(0, novo ? 89 : 95, "PESO_LIQUIDO", QStringLiteral("##0.000#")), 10),
      direita(numero(0, novo ? 96 : 107, "VALOR_UNITARIO", kValor), 10),
      direita(numero(0, novo ? 111 : 122, "VALOR_TOTAL_PRODUTO", kValor), 11),
      direita(numero(0, novo ? 123 : 133, "ALIQUOTA_ICMS", QStringLiteral("0%")), novo ? 3 : 5),
  };
  // The IPI cells are added only here, so the other form does not ask the item row for
  // ALIQUOTA_IPI or VALOR_IPI.
  if (novo) {
    t.push_back(direita(numero(0, 127, "ALIQUOTA_IPI", QStringLiteral("0%")), 3));
    t.push_back(direita(numero(0, 129, "VALOR_IPI", QStringLiteral("###,##0.00")), 9));
  }
  return t;
}

// Independent of novo, so one static table serves both forms. The name may run over the quantity
// and unit columns (33 plus 35 characters reaches 67), because a discount row prints neither.
const Tabela& desconto() {
  static const Tabela t = {campo(0, 33, "NOME_PRODUTO", 35), direita(numero(0, 101, "VALOR_TOTAL_PRODUTO", kValor), 11)};
  return t;
}

// What both kinds of sheet print at the foot.
const Tabela& textosDoRodape() {
  // Built on the first call and reused afterwards. The lambda is there because a cell's condition
  // has to be set on a named Celula before it goes into the table. Since the table is shared by
  // all invoices, its cells may depend on the row only, not on anything captured from one run.
  static const Tabela t = [] {
    Celula referencia = comPrefixo(campo(51, 55, "PEDIDO_CLIENTE"), QStringLiteral("Ref. Pedido Nº "));
    // An order typed as "S/N" or "-" counts as no order, the same as an empty one; the condition
    // suppresses the prefix with it. With "4711" the line reads "Ref. Pedido Nº 4711".
    referencia.condicao = [](const Registro& r) {
      const QString p = r.texto(QStringLiteral("PEDIDO_CLIENTE"));
      return !p.isEmpty() && p != QLatin1String("S/N") && p != QLatin1String("-");
    };
    return Tabela{
        fixo(50, 64, QStringLiteral("DIVERSAS")),
        campo(50, 83, "NUMERO_PEDIDO"),
        referencia,
        comPrefixo(campo(53, 78, "POSTO_FISCAL"), QStringLiteral("CODIGO DO POSTO FISCAL: ")),
        campo(59, 78, "REPRESENTANTE_FANTASIA"),
        campo(64, 124, "NUMERO_TEXTO"),
    };
  }();
  return t;
}

const Tabela& ultimaFolha() {
  static const Tabela t = [] {
    Celula observacoes = campo(39, 45, "OBSERVACOES");
    observacoes.quando = Quando::NaoVazio;
    Celula cargaPropria = fixo(44, 65, QStringLiteral("CARGA PROPRIA"));
    cargaPropria.condicao = [](const Registro& r) { return r.texto(QStringLiteral("TIPO_TRANSPORTE")) == QLatin1String("PR"); };
    Celula tipoFrete = campo(46, 91, "TIPO_FRETE");
    tipoFrete.condicao = [](const Registro& r) { return r.texto(QStringLiteral("TIPO_TRANSPORTE")) != QLatin1String("PR"); };
    auto comIcmsFrete = [](Celula c) {
      c.condicao = [](const Registro& r) { return r.numero(QStringLiteral("VALOR_ICMS_FRETE")) != 0; };
      return c;
    };
    return Tabela{
        observacoes,
        direita(numero(41, 24, "BASE_ICMS", kValor), 15),
        direita(numero(41, 41, "IMPOSTO_ICMS", kValor), 15),
        direita(numero(41, 72, "BASE_ICMS_SUBSTITUICAO", kValor), 15),
        direita(numero(41, 94, "IMPOSTO_ICMS_SUBSTITUICAO", kValor), 15),
        direita(numero(41, 105, "TOTAL_PRODUTOS", kValor), 21),
        direita(numero(43, 24, "FRETE", kValor), 15),
        fixo(43, 52, QStringLiteral("0,00")),
        fixo(43, 94, QStringLiteral("0,00")),
        direita(numero(43, 105, "VALOR_TOTAL", kValor), 21),
        cargaPropria,
        campo(46, 24, "RAZAO_SOCIAL_TRANSPORTADORA"),
        tipoFrete,
        campo(46, 95, "PLACA_VEICULO"),
        campo(46, 109, "UF_TRANSPORTADORA"),
        campo(46, 114, "CGC_TRANSPORTADORA"),
        campo(48, 24, "ENDERECO_TRANSPORTADORA"),
        campo(48, 81, "CIDADE_TRANSPORTADORA"),
        campo(48, 114, "INSCRICAO_ESTADUAL_TRANSP"),
        campo(50, 30, "QUANTIDADE_VOLUMES"),
        campo(50, 46, "ESPECIE_VOLUMES"),
        direita(numero(50, 102, "PESO_BRUTO", kPeso), 9),
        direita(numero(50, 119, "PESO_LIQUIDO", kPeso), 9),
        comIcmsFrete(calculo(58, 24,
                             [](const Registro& r) {
                               return QStringLiteral("ICMS do Frete R$ ") +
                                      r.pelaMascara(QStringLiteral("VALOR_ICMS_FRETE"), kValor) +
                                      QStringLiteral(" , a ser recolhido em conta");
                             })),
        comIcmsFrete(fixo(59, 24, QStringLiteral(" grafica."))),
    };
  }();
  return t;
}

// Fills the slots of the totals, carrier and volumes on a sheet that is not the last, where those
// values are not final. It reads nothing from the row. The freight type (46, 91) and the carrier's
// state (46, 109) have no asterisks and stay blank.
const Tabela& folhaContinuada() {
  static const Tabela t = [] {
    const QString a6 = QStringLiteral("******");
    return Tabela{
        fixo(41, 24, a6), fixo(41, 52, a6), fixo(41, 72, a6), fixo(41, 94, a6), fixo(41, 115, a6),
        fixo(43, 24, a6), fixo(43, 52, a6), fixo(43, 94, a6), fixo(43, 115, a6),
        fixo(46, 24, QStringLiteral("****************")), fixo(46, 95, QStringLiteral("*******")),
        fixo(46, 114, QStringLiteral("********")),
        fixo(48, 24, QStringLiteral("****************")), fixo(48, 81, QStringLiteral("*******")),
        fixo(48, 114, QStringLiteral("*********")),
        fixo(50, 30, QStringLiteral("***")), fixo(50, 46, QStringLiteral("*****")),
        fixo(50, 102, QStringLiteral("*******")), fixo(50, 119, QStringLiteral("*******")),
    };
  }();
  return t;
}

// The invoice row with the form's own values: the number as its text (no leading zeros), its last six
// characters when it is longer; the fiscal post's code.
Registro notaDoFormulario(const Execucao& e) {
  // The number is taken from e.numero, which belongs to the run, and not from the row's NOTA_SAIDA
  // column. Number 1234567 gives "234567" and 42 gives "42". The row is a fresh copy for each
  // hook, so the added values do not reach e.nota(), and the setting is read again each time.
  Registro r = e.nota();
  r.define(QStringLiteral("NUMERO_TEXTO"), textoDoNumero(e.numero).right(6));
  r.define(QStringLiteral("POSTO_FISCAL"), framework::LibrarySettings::layoutSetting(QStringLiteral("halvisca_posto_fiscal")));
  return r;
}

// The first title of the order (earliest due date) on one line, with the number printed.
void titulos(Execucao& e) {
  // The configuration value 'O' makes the original due date the printed one, while the sort still
  // goes by T.DATA_VENCIMENTO. CONFIG_ZORDA has no join condition: each of its rows repeats the
  // titles, which does not show because only the first row is read, and an empty table would
  // return no title.
  data::Query& q = e.consulta(QStringLiteral(
      " SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO, decode(C.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO, \n"
      "         T.VALOR,   R.SEQUENCIAL_NOTA_SAIDA\n"
      " FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZORDA_FIN.TITULO_RECEBER T, ZORDA.CONFIG_ZORDA C \n"
      " WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER \n"
      " AND   R.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO \n"
      " ORDER BY T.DATA_VENCIMENTO  "));
  q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(e.f.Q_Imprime_Nota.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
  q.open();
  if (q.eof())
    return;
  const QString numero = q.fieldByName(QStringLiteral("NUMERO_TITULO")).asString();
  // Only what follows the first hyphen of the title's number is kept, and the invoice number of
  // this run goes in front. With invoice 678, title "12345-2" prints as "678-2", and title "5",
  // which has no hyphen, as "678-5".
  const int traco = numero.indexOf(u'-');
  // The number is printed whole here, not cut to six characters as in NUMERO_TEXTO. The amount
  // goes out without a mask, so 1500.50 reads "1500,5".
  e.rd.Imp(16, 45,
           QStringLiteral("Titulo : ") + textoDoNumero(e.numero) + u'-' + (traco < 0 ? numero : numero.mid(traco + 1)) +
               QStringLiteral("  VENC : ") + q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asString() + QStringLiteral(" Valor : ") +
               textoDoNumero(q.fieldByName(QStringLiteral("VALOR")).asFloat()));
  q.close();
}

}  // namespace

// Wraps the list's statement as subquery B and joins it back to NOTA_SAIDA by the invoice's key.
// Each result column must carry the name that the cell tables ask for.
QString sqlNotaHalvisca(bool novo) {
  // The list's print statement for every other column; the client's address and tax ids from the
  // invoice's rural property when it has them (none for a foreign client).
  const QString base = QString::fromUtf8(billing::sql_nota_faturada::imprimeNota());
  // For "PR.CEP" and "CEP_CLIENTE" this yields CASE WHEN B.UF_CLIENTE IS NULL THEN NULL ELSE
  // NVL(PR.CEP, B.CEP_CLIENTE) END CEP_CLIENTE. Reusing the client's column name as the alias lets
  // the header cells stay unaware of where the value came from.
  auto daPropriedade = [](const char* propriedade, const char* cliente) {
    return QStringLiteral("CASE WHEN B.UF_CLIENTE IS NULL THEN NULL ELSE NVL(%1, B.%2) END %2")
        .arg(QLatin1String(propriedade), QLatin1String(cliente));
  };
  // The representative is built under a CASE because Oracle treats null as empty in a
  // concatenation, which would leave a lone "-". The freight's ICMS is a percentage: freight 1000
  // at rate 12 gives 120.00. Address, district and city use a plain NVL, so a foreign client keeps
  // them, unlike the columns made by daPropriedade.
  QString sql = QStringLiteral(
      "SELECT /*PRG#4492*/ B.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, B.CODIGO_EMPRESA, B.SITUACAO, B.NOTA_SAIDA,\n"
      "       NOTA_SAIDA.CODIGO_CLIENTE, B.RAZAO_SOCIAL_CLIENTE, B.NOME_CLIENTE, B.TIPO_PESSOA, B.DESCRICAO_NATUREZA_OPERACAO,\n"
      "       B.CODIGO_NATUREZA_OPERACAO, B.DATA_EMISSAO, B.DATA_SAIDA, P.OBSERVACAO_NOTA, B.OBSERVACOES, B.BASE_ICMS,\n"
      "       B.IMPOSTO_ICMS, B.BASE_ICMS_SUBSTITUICAO, B.IMPOSTO_ICMS_SUBSTITUICAO, B.TOTAL_PRODUTOS, B.FRETE, B.VALOR_TOTAL,\n"
      "       R.TIPO_TRANSPORTE, B.RAZAO_SOCIAL_TRANSPORTADORA, B.TIPO_FRETE, B.PLACA_VEICULO, B.UF_TRANSPORTADORA,\n"
      "       B.CGC_TRANSPORTADORA, B.ENDERECO_TRANSPORTADORA, B.CIDADE_TRANSPORTADORA, B.INSCRICAO_ESTADUAL_TRANSP,\n"
      "       B.QUANTIDADE_VOLUMES, B.ESPECIE_VOLUMES, B.NUMERO_PEDIDO, B.PESO_BRUTO, B.PESO_LIQUIDO, P.PEDIDO_CLIENTE,\n"
      "       B.SUFRAMA, B.DATA_VALIDADE_SUFRAMA, B.VALIDA_SUFRAMA,\n"
      "       ROUND(NVL(NOTA_SAIDA.FRETE, 0) * NVL(NOTA_SAIDA.ALIQUOTA_FRETE, 0) / 100, 2) VALOR_ICMS_FRETE,\n"
      "       CASE WHEN B.CODIGO_REPRESENTANTE IS NOT NULL THEN B.CODIGO_REPRESENTANTE || '-' || B.NOME_FANTASIA_REPRESENTANTE END REPRESENTANTE_FANTASIA,\n"
      "       NVL(PR.ENDERECO, B.ENDERECO_CLIENTE) ENDERECO_CLIENTE, NVL(PR.BAIRRO, B.BAIRRO_CLIENTE) BAIRRO_CLIENTE,\n"
      "       NVL(PR.CIDADE, B.CIDADE_CLIENTE) CIDADE_CLIENTE,\n       ");
  // Stripping happens before the NVL. Oracle turns an empty result into null, so a property CNPJ
  // made only of punctuation falls back to the client's document.
  sql += daPropriedade("REGEXP_REPLACE(PR.CNPJ, '[^0-9]', '')", "CGC_CLIENTE") + QStringLiteral(",\n       ");
  sql += daPropriedade("PR.INSCRICAO_PRODUTOR", "INSCRICAO_ESTADUAL_CLIENTE") + QStringLiteral(",\n       ");
  sql += daPropriedade("PR.FONE", "FONE_CLIENTE") + QStringLiteral(",\n       ");
  sql += daPropriedade("PR.CEP", "CEP_CLIENTE") + QStringLiteral(",\n       ");
  sql += daPropriedade("PR.UF", "UF_CLIENTE");
  // Read by documento() to choose the mask. It is the property's value alone, without the fallback
  // to the client.
  if (novo)
    sql += QStringLiteral(",\n       REGEXP_REPLACE(PR.CNPJ, '[^0-9]', '') CNPJ_PR");
  // The join with B is an inner one, so an invoice that the list's statement does not return is
  // not printed. Property, order and load are outer joins: without them the invoice still comes,
  // with those columns null. The condition "> 0" gives the WHERE a first term, so that further
  // conditions can follow with AND.
  sql += QStringLiteral(
             "\n  FROM ZORDA_MAT.NOTA_SAIDA NOTA_SAIDA\n  JOIN (") +
         base +
         QStringLiteral(") B ON B.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
                        "  LEFT JOIN ZORDA_COOP.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NOTA_SAIDA.ID_PROPRIEDADE_RURAL\n"
                        "  LEFT JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
                        "  LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO\n"
                        " WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA > 0");
  return sql;
}

Membro membroDoFormularioHalvisca(const FormularioHalvisca& F) {
  Membro m;
  const bool novo = F.novo;
  m.exportacao = F.exportacao;
  m.impressora = &TF_Nota_Faturada::RDprint1;
  // The ordinary form passes an empty optional, which is different from false: it states no
  // spooler choice at all.
  m.geometria = {68, 80, printing::TLinha::Oito, printing::TSize::S17cpp,
                 novo ? std::optional<bool>(true) : std::optional<bool>()};
  m.job = Job::PorExecucao;
  m.setup = Setup::Ausente;
  m.botaoInativoNoPreview = false;
  m.selecao = Selecao::ClausulaIn;
  m.sqlProprio = sqlNotaHalvisca(novo);
  m.numero = Numero::ReservaEGrava;
  m.seisDigitos = true;
  m.itens = FonteItens::Halvisca;
  m.posImpressao = PosImpressao::NotaSemGuarda;
  m.observacoesFiscais = false;
  m.linhaAntesDosItens = 18;

  Transporte& t = m.transporte;
  t.capacidade = 20;
  t.depoisDaLinha = true;
  t.campoTotal = QStringLiteral("VALOR_TOTAL_PRODUTO");
  t.textoATransportar = QStringLiteral("A TRANSPORTAR....    ");
  t.textoDeTransporte = QStringLiteral("DE TRANSPORTE .....  ");
  t.colunaTexto = 32;
  // A continued sheet still needs the order, the fiscal post and the number on its stub, hence the
  // second table.
  t.asteriscos = [](Execucao& e) {
    const Registro nota = notaDoFormulario(e);
    imprimeTabela(e.rd, folhaContinuada(), nota);
    imprimeTabela(e.rd, textosDoRodape(), nota);
  };

  // These two depend on novo, so they are built per member and copied into the hooks rather than
  // kept as function statics like the other tables.
  const Tabela cab = cabecalho(novo), prod = produto(novo);
  m.cabecalho = [cab](Execucao& e) { imprimeTabela(e.rd, cab, notaDoFormulario(e)); };
  m.titulos = titulos;
  // e.naFolha counts units of the sheet's capacity, not printed lines. The extra increments below
  // add the second unit, so 18 products and one discount already make 20 and fill the sheet.
  m.item = [prod](Execucao& e, const Registro& r, TipoLinha tipo) {
    switch (tipo) {
      case TipoLinha::Produto: imprimeTabela(e.rd, prod, r, e.linha); break;
      case TipoLinha::Descricao:  // a discount takes one line and counts two
        imprimeTabela(e.rd, desconto(), r, e.linha);
        ++e.naFolha;
        break;
      case TipoLinha::Texto:  // an observation takes two lines (a blank one follows) and counts two
        e.rd.Imp(e.linha, 24, framework::TextoEmLinha(r.texto(QStringLiteral("OBSERVACAO"))));
        ++e.naFolha;
        ++e.linha;
        break;
    }
  };
  // An order without a note leaves e.linha where it was. Otherwise the line advances by two, one
  // before the text and one after it.
  m.depoisDasObservacoes = [](Execucao& e) {
    const QString observacao = e.nota().texto(QStringLiteral("OBSERVACAO_NOTA"));
    if (observacao.isEmpty())
      return;
    ++e.linha;
    e.rd.Imp(e.linha, 24, framework::TextoEmLinha(observacao));
    ++e.linha;
  };
  m.rodape = [](Execucao& e) {
    const Registro nota = notaDoFormulario(e);
    imprimeTabela(e.rd, ultimaFolha(), nota);
    imprimeTabela(e.rd, textosDoRodape(), nota);
  };
  return m;
}

void ImprimeNotaSaidaHalvisca(FormaLista* F_Nota_Faturada) {
  // Built on the first run and kept for later ones, statement and tables included. Whatever
  // differs between runs or invoices therefore has to reach the hooks through Execucao and must
  // not be captured here.
  static const Membro m = membroDoFormularioHalvisca({"ex_impressao_nota_saida_halvisca", false});
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
