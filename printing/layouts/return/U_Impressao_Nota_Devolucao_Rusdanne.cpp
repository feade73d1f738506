// The Rusdanne form (72 x 83, 11 items a form, fonts by field, ICMS observations and receipt stub)
// and the Nuvalta form (96 x 175, 15 items a form, standard font, always in preview).

#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Rusdanne.h"

#include "platform/printing/displayformat.h"

namespace zorda::layouts::devolucao {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kQuantidade = QStringLiteral("##,###.000");

Celula em(Celula c, TTipoFonte f) { return comEstilo(std::move(c), f); }
Celula seNaoVazio(Celula c) {
  c.quando = Quando::NaoVazio;
  return c;
}
Celula seEstrangeiro(Celula c) {
  c.condicao = [](const Registro& r) { return r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("E"); };
  return c;
}
Celula semSuframa(Celula c) {
  c.condicao = [](const Registro& r) { return r.numero(QStringLiteral("SEM_SUFRAMA")) != 0; };
  return c;
}
bool kg(const Registro& r) { return r.texto(QStringLiteral("CODIGO_UNIDADE_MEDIDA")) == QLatin1String("KG"); }

LayoutDevolucao rusdanne() {
  LayoutDevolucao l;
  l.procedimento = "ImprimeNotaDevolucaoRusdanne";
  l.dialogo = true;
  l.linhas = 72;
  l.colunas = 83;
  l.lpp = printing::TLinha::Seis;
  l.fonte = printing::TSize::S10cpp;
  l.ordemItens = QStringLiteral(" ORDER BY CODIGO_PRODUTO, ID_DEVOLUCAO_CLIENTE_ITEM");
  l.cabecalho = {
      fixo(6, 61, QStringLiteral("XX")),
      em(campo(6, 70, "NUMERO_TEXTO"), TTipoFonte::expandido),
      em(campo(11, 2, "DESCRICAO_NATUREZA_OPERACAO", 40), TTipoFonte::comp17),
      em(campo(11, 28, "CFOP_TEXTO"), TTipoFonte::comp20),
      em(campo(14, 2, "RAZAO_SOCIAL_CLIENTE", 94), TTipoFonte::comp17),
      campo(14, 53, "CNPJ_CPF_CLIENTE"),
      campo(14, 73, "DATA_EMISSAO"),
      em(campo(16, 2, "ENDERECO_CLIENTE", 77), TTipoFonte::comp17),
      em(campo(16, 49, "BAIRRO_CLIENTE", 23), TTipoFonte::comp17),
      campo(16, 62, "CEP_CLIENTE"),
      campo(16, 73, "DATA_ENTRADA"),
      campo(18, 2, "CIDADE_CLIENTE"),
      em(campo(18, 38, "FONE_CLIENTE"), TTipoFonte::comp17),
      campo(18, 49, "UF_CLIENTE"),
      campo(18, 53, "INSCRICAO_CLIENTE"),
  };
  l.itensPorPagina = 11;
  l.linhaBase = 24;
  l.produto = {
      em(preenchido(0, 2, "CODIGO_PRODUTO", QStringLiteral("#####"), 5), TTipoFonte::comp12),
      em(calculo(0, 8,
                 [](const Registro& r) {
                   const QString d = r.texto(QStringLiteral("DESCRICAO_PRODUTO"));
                   return kg(r) ? d.left(20) + QStringLiteral(" - ") +
                                      r.pelaMascara(QStringLiteral("QUANTIDADE"), QStringLiteral("00#.###"))
                                : d.left(27);
                 }),
         TTipoFonte::comp12),
      em(calculo(0, 45,
                 [](const Registro& r) {
                   return PreencheEsquerda(
                       r.pelaMascara(kg(r) ? QStringLiteral("PESO") : QStringLiteral("QUANTIDADE"), kQuantidade), 12);
                 }),
         TTipoFonte::comp12),
      em(preenchido(0, 55, "VALOR_UNITARIO", kValor, 9), TTipoFonte::comp12),
      em(preenchido(0, 65, "VALOR_TOTAL_PRODUTO", kValor, 10), TTipoFonte::comp12),
      semSuframa(em(numero(0, 76, "ALIQUOTA_ICMS", QStringLiteral("#0")), TTipoFonte::comp12)),
  };
  l.descricao = {
      em(campo(0, 8, "DESCRICAO_PRODUTO", 50), TTipoFonte::comp12),
      seNaoVazio(em(preenchido(0, 65, "VALOR_TOTAL_PRODUTO", kValor, 10), TTipoFonte::comp12)),
  };
  l.todas = {
      em(campo(0, 31, "CODIGO_NATUREZA_OPERACAO", 25), TTipoFonte::comp12),
      em(campo(0, 36, "CLASSIFICACAO_FISCAL", 4), TTipoFonte::comp12),
      em(campo(0, 40, "CODIGO_SITUACAO_TRIBUTARIA"), TTipoFonte::comp12),
      em(campo(0, 44, "CODIGO_UNIDADE_MEDIDA", 2), TTipoFonte::comp12),
  };
  l.rodape = junta({
      {
        preenchido(47, 3, "BASE_ICMS", kValor, 10),
        preenchido(47, 20, "IMPOSTO_ICMS", kValor, 10),
        preenchido(47, 70, "TOTAL_PRODUTOS", kValor, 10),
        preenchido(49, 3, "FRETE", kValor, 10),
        preenchido(49, 36, "DESPESAS_ACESSORIAS", kValor, 10),
        preenchido(49, 50, "VALOR_TOTAL_IPI", kValor, 10),
        preenchido(49, 70, "VALOR_TOTAL", kValor, 10),
        campo(52, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
        campo(52, 50, "TIPO_FRETE"),
        em(campo(52, 53, "PLACA_VEICULO"), TTipoFonte::comp12),
        seNaoVazio(campo(52, 65, "CNPJ_TRANSPORTADORA")),
      },
      campos(54, {{2, "ENDERECO_TRANSPORTADORA"}, {44, "CIDADE_TRANSPORTADORA"}, {63, "UF_TRANSPORTADORA"},
                  {66, "INSCRICAO_ESTADUAL_TRANSP"}}),
      {
        campo(56, 6, "QUANTIDADE_VOLUMES"),
        campo(56, 19, "ESPECIE_VOLUMES"),
        seEstrangeiro(preenchido(56, 56, "PESO_BRUTO", QStringLiteral("###.00"), 10)),
        preenchido(56, 70, "PESO_LIQUIDO", QStringLiteral("###.00"), 10),
      },
  });
  l.continuada = asteriscos({{47, 2, 10}, {47, 20, 10}, {47, 36, 10}, {47, 50, 10}, {47, 67, 10},
                             {49, 2, 10}, {49, 20, 10}, {49, 36, 10}, {49, 50, 10}, {49, 67, 10},
                             {52, 2, 20}, {52, 53, 10}, {52, 63, 2}, {52, 67, 10},
                             {54, 2, 20}, {54, 44, 20}, {54, 63, 2}, {54, 67, 10},
                             {56, 2, 2}, {56, 15, 10}, {56, 33, 10}, {56, 44, 10}, {56, 57, 10}, {56, 71, 10}});
  l.continuada.insert(l.continuada.begin(),
                      fixo(37, 8, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")));
  l.continuada.push_back(calculo(65, 13, [](const Registro& r) {
    return QStringLiteral("Folha ") + r.texto(QStringLiteral("PAGINA")) + QStringLiteral(" / ") + r.texto(QStringLiteral("PAGINAS")) +
           QStringLiteral(" - Continua...");
  }));
  l.ultimaPagina = {calculo(65, 13, [](const Registro& r) {
    return QStringLiteral("Folha ") + r.texto(QStringLiteral("PAGINAS")) + QStringLiteral(" / ") + r.texto(QStringLiteral("PAGINAS"));
  })};
  l.refL0 = 59;
  l.refL1 = 63;
  l.refColuna = 2;
  l.observacoesIcms = true;
  l.canhoto = {
      em(campo(69, 24, "RAZAO_SOCIAL_CLIENTE", 60), TTipoFonte::comp17),
      preenchido(69, 57, "VALOR_TOTAL", QStringLiteral("#0.00"), 10),
      em(campo(69, 71, "NUMERO_TEXTO"), TTipoFonte::expandido),
  };
  return l;
}

LayoutDevolucao nuvalta() {
  LayoutDevolucao l;
  l.procedimento = "ImprimeNotaDevolucaoNuvalta";
  l.preview = true;
  l.linhas = 96;
  l.colunas = 175;
  l.lpp = printing::TLinha::Oito;
  l.fonte = printing::TSize::S20cpp;
  l.cabecalho = junta({
      {
        fixo(4, 125, QStringLiteral("XX")),
        campo(4, 155, "NUMERO_TEXTO"),
        campo(11, 2, "DESCRICAO_NATUREZA_OPERACAO", 40),
        campo(11, 62, "CFOP_TEXTO"),
      },
      campos(15, {{2, "RAZAO_SOCIAL_CLIENTE"}, {110, "CNPJ_CPF_CLIENTE"}, {151, "DATA_EMISSAO"}}),
      campos(17, {{2, "ENDERECO_CLIENTE"}, {90, "BAIRRO_CLIENTE"}, {130, "CEP_CLIENTE"}, {151, "DATA_ENTRADA"}}),
      campos(20, {{2, "CIDADE_CLIENTE"}, {75, "FONE_CLIENTE"}, {103, "UF_CLIENTE"}, {115, "INSCRICAO_CLIENTE"}}),
  });
  l.itensPorPagina = 15;
  l.linhaBase = 31;
  l.produto = {
      preenchido(0, 1, "CODIGO_PRODUTO", QStringLiteral("#####"), 5),
      campo(0, 11, "DESCRICAO_PRODUTO", 27),
      preenchido(0, 69, "PESO", kQuantidade, 12),
      preenchido(0, 103, "QUANTIDADE", kQuantidade, 12),
      preenchido(0, 122, "VALOR_UNITARIO", kValor, 9),
      preenchido(0, 145, "VALOR_TOTAL_PRODUTO", kValor, 10),
      semSuframa(numero(0, 160, "ALIQUOTA_ICMS", QStringLiteral("#0"))),
  };
  l.descricao = {
      campo(0, 11, "DESCRICAO_PRODUTO", 50),
      seNaoVazio(preenchido(0, 145, "VALOR_TOTAL_PRODUTO", kValor, 10)),
  };
  l.todas = {
      campo(0, 87, "CLASSIFICACAO_FISCAL", 4),
      campo(0, 93, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 100, "CODIGO_UNIDADE_MEDIDA", 2),
  };
  l.rodape = junta({
      {
        preenchido(60, 3, "BASE_ICMS", kValor, 10),
        preenchido(60, 40, "IMPOSTO_ICMS", kValor, 10),
        preenchido(60, 145, "TOTAL_PRODUTOS", kValor, 10),
        preenchido(63, 3, "FRETE", kValor, 10),
        preenchido(63, 40, "DESPESAS_ACESSORIAS", kValor, 10),
        preenchido(63, 110, "VALOR_TOTAL_IPI", kValor, 10),
        preenchido(63, 145, "VALOR_TOTAL", kValor, 10),
      },
      campos(67, {{2, "RAZAO_SOCIAL_TRANSPORTADORA"}, {89, "TIPO_FRETE"}, {105, "PLACA_VEICULO"}}),
      {
        seNaoVazio(campo(67, 135, "CNPJ_TRANSPORTADORA")),
      },
      campos(69, {{2, "ENDERECO_TRANSPORTADORA"}, {75, "CIDADE_TRANSPORTADORA"}, {124, "UF_TRANSPORTADORA"},
                  {135, "INSCRICAO_ESTADUAL_TRANSP"}}),
      {
        campo(72, 6, "QUANTIDADE_VOLUMES"),
        campo(72, 30, "ESPECIE_VOLUMES"),
        seEstrangeiro(preenchido(72, 90, "PESO_BRUTO", QStringLiteral("###.00"), 10)),
        preenchido(72, 150, "PESO_LIQUIDO", QStringLiteral("###.00"), 10),
      },
  });
  l.continuada = asteriscos({{60, 3, 10}, {60, 40, 10}, {60, 77, 10}, {60, 115, 10}, {60, 145, 10},
                             {63, 3, 10}, {63, 40, 10}, {63, 77, 10}, {63, 115, 10}, {63, 145, 10},
                             {67, 105, 10}, {67, 135, 10}, {69, 135, 10}, {72, 30, 10}, {72, 45, 10},
                             {72, 75, 10}, {72, 105, 10}, {72, 150, 10}, {67, 3, 20}, {69, 3, 20}, {69, 75, 20},
                             {67, 89, 2}, {67, 124, 2}, {69, 124, 2}, {72, 3, 2}});
  l.continuada.push_back(calculo(89, 153, [](const Registro& r) {
    return r.texto(QStringLiteral("PAGINA")) + QStringLiteral(" / ") + r.texto(QStringLiteral("PAGINAS"));
  }));
  l.ultimaPagina = {calculo(89, 153, [](const Registro& r) {
    return r.texto(QStringLiteral("PAGINAS")) + QStringLiteral(" / ") + r.texto(QStringLiteral("PAGINAS"));
  })};
  l.refL0 = 50;
  l.refL1 = 57;
  l.refColuna = 2;
  l.canhoto = {campo(90, 151, "NUMERO_TEXTO")};
  return l;
}

}  // namespace

const LayoutDevolucao& layoutRusdanne() {
  static const LayoutDevolucao l = rusdanne();
  return l;
}
const LayoutDevolucao& layoutNuvalta() {
  static const LayoutDevolucao l = nuvalta();
  return l;
}

void ImprimeNotaDevolucaoRusdanne(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutRusdanne(), owner, impressora);
}
void ImprimeNotaDevolucaoNuvalta(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutNuvalta(), owner, impressora);
}

}  // namespace zorda::layouts::devolucao
