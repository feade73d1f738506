// The Halvisca design on the return frame; HalviscaNovo is its item columns moved and the IPI added.

#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Halvisca.h"

#include "framework/LibrarySettings.h"
#include "framework/globallib/TextosGlobais.h"
#include "platform/printing/displayformat.h"

namespace zorda::layouts::devolucao {

namespace {

using namespace celulas;
const QString kValor = QStringLiteral("###,###,##0.00");

Celula direita(int linha, int coluna, const char* nome, const QString& mascara, int largura) {
  return numero(linha, coluna, nome, mascara, Alinhamento::Direita, largura);
}
// A rate: a NULL prints the percent sign alone, a value as a whole percent; right-aligned.
Celula taxa(int coluna, const char* nome, int largura) {
  const QString campo = QLatin1String(nome);
  return calculo(0, coluna, [campo, largura](const Registro& r) {
    const QString t = r.valor(campo).isNull() ? QStringLiteral("%")
                                              : r.pelaMascara(campo, QStringLiteral("0%"));
    return PreencheEsquerda(t, largura);
  });
}
QString postoFiscal(const Registro&) {
  return QStringLiteral("CODIGO DO POSTO FISCAL: ") +
         framework::LibrarySettings::layoutSetting(QStringLiteral("halvisca_posto_fiscal"));
}
Tabela cabecalho(bool continuada) {
  Tabela t = {
      fixo(3, 112, QStringLiteral("X")),
      campo(3, 130, "NUMERO_SEIS"),
      campo(8, 24, "DESCRICAO_NATUREZA_OPERACAO", 25),
      campo(8, 50, "CODIGO_NATUREZA_OPERACAO"),
      calculo(11, 24, [](const Registro& r) {
        return r.texto(QStringLiteral("CODIGO_CLIENTE")) + QStringLiteral("- ") + r.texto(QStringLiteral("RAZAO_SOCIAL_CLIENTE"));
      }),
      campo(11, 101, "CGC_CLIENTE"),
      campo(11, 126, "DATA_EMISSAO"),
      campo(13, 24, "ENDERECO_CLIENTE"),
      campo(13, 81, "BAIRRO_CLIENTE"),
      continuada ? calculo(13, 109,
                           [](const Registro& r) {
                             const QString cep = r.texto(QStringLiteral("CEP_CLIENTE"));
                             return cep.left(5) + u'-' + cep.mid(5, 3);
                           })
                 : campo(13, 109, "CEP_CLIENTE"),
      campo(13, 126, "DATA_ENTRADA", 10),
      campo(15, 24, "CIDADE_CLIENTE"),
      campo(15, 75, "FONE_PROPRIEDADE"),
      campo(15, 92, "UF_CLIENTE"),
      campo(15, 102, "INSCRICAO_ESTADUAL_CLIENTE"),
      calculo(15, 126, [](const Registro& r) { return r.texto(QStringLiteral("DATA_ENTRADA")).mid(10, 20); }),
  };
  return t;
}

}  // namespace

LayoutDevolucao layoutHalvisca(bool novo) {
  LayoutDevolucao l;
  l.procedimento = novo ? "ImprimeNotaDevolucaoHalviscaNovo" : "ImprimeNotaDevolucaoHalvisca";
  l.setup = false;
  l.linhas = 68;
  l.colunas = 80;
  l.lpp = printing::TLinha::Oito;
  l.fonte = printing::TSize::S17cpp;
  l.itens = FormaItens::SimplesPorQuantidade;
  l.consulta.propriedadeDaNotaEntrada = true;
  l.consulta.usoInterno = true;
  l.consulta.volumesZero = true;
  l.consulta.ordem = " ORDER BY NE.NOTA_ENTRADA";
  // a number only for a return that will be recorded: drawn, recorded and printed in one transaction,
  // committed once the return's pages are laid out
  l.numero = NumeroFormulario{.sorteia = true, .novo = Condicao::DevolucaoNaoINotaEntradaNemIC, .seisDigitos = true,
                              .transacaoAteFechamento = true};
  l.fechamentos = {Fechamento{Bloco::CompletoSemCommit, Condicao::DevolucaoNaoINotaEntradaNemIC, Momento::AoSortear}};
  l.cabecalho = cabecalho(false);
  l.transporte.cabecalhoContinuada = cabecalho(true);
  l.transporte.porPagina = 20;
  l.transporte.cheia = 19;
  l.transporte.cheiaContinuada = 18;
  l.transporte.colunaTransporte = 32;
  l.transporte.deTransporte = QStringLiteral("DE TRANSPORTE .....  ");
  l.transporte.aTransportar = QStringLiteral("A TRANSPORTAR....    ");
  l.transporte.mascaraDe = kValor;
  l.transporte.mascaraA = QStringLiteral("##,###,##0.00");
  l.transporte.colunaObservacaoItem = 33;
  l.transporte.larguraObservacaoItem = 80;
  l.linhaBase = 18;
  l.produto = {direita(0, 24, "CODIGO_PRODUTO", QStringLiteral("######"), 7), campo(0, 33, "DESCRICAO_PRODUTO", 25)};
  if (!novo) {
    l.produto.push_back(campo(0, 89, "CODIGO_SITUACAO_TRIBUTARIA"));
    l.produto.push_back(direita(0, 95, "QUANTIDADE", QStringLiteral("##0.000#"), 10));
    l.produto.push_back(direita(0, 107, "VALOR_UNITARIO", kValor, 10));
    l.produto.push_back(direita(0, 122, "VALOR_TOTAL_PRODUTO", kValor, 11));
    l.produto.push_back(taxa(133, "ALIQUOTA_ICMS", 5));
  } else {
    l.produto.push_back(campo(0, 80, "CODIGO_SITUACAO_TRIBUTARIA"));
    l.produto.push_back(direita(0, 88, "QUANTIDADE", QStringLiteral("##0.000#"), 10));
    l.produto.push_back(direita(0, 96, "VALOR_UNITARIO", kValor, 10));
    l.produto.push_back(direita(0, 111, "VALOR_TOTAL_PRODUTO", kValor, 11));
    l.produto.push_back(taxa(123, "ALIQUOTA_ICMS", 3));
    l.produto.push_back(taxa(127, "ALIQUOTA_IPI", 3));
    l.produto.push_back(direita(0, 129, "VALOR_IPI", QStringLiteral("###,##0.00"), 9));
  }
  const auto fatia = [](int linha, int de) {
    return calculo(linha, 33, [de](const Registro& r) {
      return framework::TextoEmLinha(r.texto(QStringLiteral("OBSERVACAO"))).mid(de, 80);
    });
  };
  l.rodape = {
      fatia(36, 0), fatia(37, 80), fatia(38, 160),
      direita(41, 24, "BASE_ICMS", kValor, 15),
      direita(41, 41, "IMPOSTO_ICMS", kValor, 15),
      fixo(41, 72, QStringLiteral("0,00")),
      fixo(41, 94, QStringLiteral("0,00")),
      direita(41, 105, "TOTAL_PRODUTOS", kValor, 21),
      direita(43, 24, "FRETE", kValor, 15),
      fixo(43, 52, QStringLiteral("0,00")),
      fixo(43, 94, QStringLiteral("0,00")),
      direita(43, 105, "VALOR_TOTAL", kValor, 21),
      campo(46, 24, "RAZAO_SOCIAL_TRANSPORTADORA"),
      campo(46, 91, "TIPO_FRETE"),
      campo(46, 109, "UF_TRANSPORTADORA"),
      campo(46, 114, "CGC_TRANSPORTADORA"),
      campo(48, 24, "ENDERECO_TRANSPORTADORA"),
      campo(48, 81, "CIDADE_TRANSPORTADORA"),
      campo(50, 30, "QUANTIDADE_VOLUMES"),
      campo(50, 46, "ESPECIE_VOLUMES"),
      direita(50, 102, "PESO_BRUTO", QStringLiteral("#,##0.000"), 9),
      direita(50, 119, "PESO_LIQUIDO", QStringLiteral("#,##0.000"), 9),
      calculo(53, 78, postoFiscal),
      campo(64, 124, "NUMERO_SEIS"),
  };
  l.continuada = asteriscos({{41, 24, 6}, {41, 52, 6}, {41, 72, 6}, {41, 94, 6}, {41, 114, 6},
                             {43, 24, 6}, {43, 52, 6}, {43, 94, 6}, {43, 114, 6},
                             {46, 24, 16}, {46, 109, 3}, {46, 114, 8},
                             {48, 24, 16}, {48, 81, 7}, {48, 114, 9},
                             {50, 30, 3}, {50, 46, 5}, {50, 102, 7}, {50, 119, 7}});
  l.continuada.push_back(fixo(50, 64, QStringLiteral("DIVERSAS")));
  l.continuada.push_back(calculo(53, 78, postoFiscal));
  l.continuada.push_back(campo(64, 124, "NUMERO_SEIS"));
  return l;
}

void ImprimeNotaDevolucaoHalvisca(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutDevolucao l = layoutHalvisca(false);
  executa(l, owner, impressora);
}

}  // namespace zorda::layouts::devolucao
