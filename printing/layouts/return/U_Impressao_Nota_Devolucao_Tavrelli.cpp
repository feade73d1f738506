// The Tavrelli return form as a description on the return frame.

#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Tavrelli.h"

#include "framework/LibrarySettings.h"
#include "framework/globallib/TextosGlobais.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Pandrosae.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Tavrelli.h"

namespace zorda::layouts::devolucao {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kPeso = QStringLiteral("#,##0.000");

// Aligns by Alinhamento::Direita inside an explicit width, while valor below passes neither and so
// takes numero's defaults.
Celula direita(int linha, int coluna, const char* nome, const QString& mascara, int largura) {
  return numero(linha, coluna, nome, mascara, Alinhamento::Direita, largura);
}
Celula valor(int linha, int coluna, const char* nome) { return numero(linha, coluna, nome, kValor); }
Celula comp17(Celula c) { return comEstilo(std::move(c), TTipoFonte::comp17); }

// The registration text of line 40 (an installation setting shared with the outgoing form).
QString inscricao() { return framework::LibrarySettings::layoutSetting(QStringLiteral("tavrelli_inscricao")); }

// The declaration as one text: seven pieces (six of 60, one of 40), each closed by CR LF and all but
// the last followed by a blank.
QString declaracao() {
  // The splitting is shared with the outgoing form; what differs here is the setting it reads, so
  // a change to the splitter moves both forms.
  return saida::declaracaoTavrelliEmUmTexto(framework::LibrarySettings::layoutSetting(QStringLiteral("tavrelli_ponto_devolucao")));
}

// Gives slice number `fatia` of 60 characters, counted from 0. A text of 130 characters gives 60,
// 60 and 10; past its end mid returns an empty text, so a short observation leaves the later rows
// empty. The footer asks for slices 0 to 2, which covers the first 180 characters.
QString observacao(const Registro& r, int fatia) {
  return framework::TextoEmLinha(r.texto(QStringLiteral("OBSERVACAO"))).mid(60 * fatia, 60);
}

// Setting unidades.limite sends this form through imprimePorUnidades. That routine is tried after
// folhaUnica, continuo and transporte, so giving one of those a limit here would silently switch
// the paging.
LayoutDevolucao tavrelli() {
  LayoutDevolucao l;
  l.procedimento = "ImprimeNotaDevolucaoTavrelli";
  l.marca = "/*PRG #6470*/";
  l.setup = true;
  l.linhas = 66;
  l.colunas = 140;
  l.lpp = printing::TLinha::Seis;
  l.fonte = printing::TSize::S12cpp;
  l.consulta.semCobrancaNemVolumes = true;
  l.consulta.semValidadeSuframa = true;
  l.consulta.clienteSemEntidade = true;
  l.consulta.tipoNota = true;
  l.consulta.numeroGravado = true;
  // Pairs with propriedadeDaPrimeiraNota below: the return query gets no property from the screen,
  // and the address fields are overridden afterwards with the property found through the first
  // return's invoice.
  l.consulta.semPropriedadeDaTela = true;
  l.consulta.ordem = " ORDER BY NE.NOTA_ENTRADA";
  l.propriedadeDaPrimeiraNota = true;
  // This item text goes with unidades.referenciaNosItens, which binds its `referencia` parameter;
  // the two must be switched together.
  l.itens = FormaItens::ComLotesEReferencias;
  // Fills the VOLUMES field that the volumes row of the footer prints.
  l.volumesDasNotas = true;
  // controla_formulario 0: a return neither printed nor of type 'T' draws its number under the lock,
  // held with the return's pages until its closing block commits; a recorded return prints its number
  // again; otherwise (null too) 0
  l.numero = NumeroFormulario{.porControle = true,
                              .zeroSemControle = true,
                              .sorteia = true,
                              .novo = Condicao::DevolucaoNemITipoT,
                              .seisDigitos = true,
                              .transacaoAteFechamento = true,
                              .exigeSequencia = true,
                              .reimprimeGravado = true};
  // The complete block needs NUMERO_SORTEADO = 'S', so it runs just for a number drawn in this
  // call; the product-account block asks only that the return is not 'I'. A reprint with its
  // recorded number skips both, because fechamentos returns early.
  l.fechamentos = {Fechamento{Bloco::Completo, Condicao::SorteadoNotaEntradaNemIC, Momento::AposPaginas},
                   Fechamento{Bloco::ContaProduto, Condicao::DevolucaoNaoI, Momento::AposPaginas}};
  l.cabecalho = {
      fixo(2, 75, QStringLiteral("XX")),
      campo(7, 2, "DESCRICAO_NATUREZA_OPERACAO", 25),
      campo(7, 34, "CODIGO_NATUREZA_OPERACAO"),
      campo(10, 2, "RAZAO_SOCIAL_CLIENTE"),
      campo(10, 64, "DOCUMENTO_CLIENTE"),
      campo(10, 87, "DATA_EMISSAO"),
      campo(12, 2, "ENDERECO_CLIENTE"),
      campo(12, 48, "BAIRRO_CLIENTE"),
      campo(12, 73, "CEP_CLIENTE"),
      campo(12, 87, "DATA_ENTRADA", 10),
      campo(14, 2, "CIDADE_CLIENTE"),
      campo(14, 60, "UF_CLIENTE"),
      campo(14, 64, "INSCRICAO_ESTADUAL_CLIENTE"),
  };
  l.linhaBase = 21;
  l.produto = {
      campo(0, 2, "CODIGO_PRODUTO"),
      campo(0, 8, "DESCRICAO_PRODUTO", 39),
      campo(0, 48, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 53, "CODIGO_UNIDADE_MEDIDA"),
      direita(0, 53, "QUANTIDADE", QStringLiteral("##0.000#"), 10),
      direita(0, 65, "VALOR_UNITARIO", kValor, 10),
      direita(0, 79, "VALOR_TOTAL_PRODUTO", kValor, 11),
      calculo(0, 94, percentualIcms),
  };
  // Pandrosa's carry-forward with the form's own capacity, columns and observation rows
  l.unidades = layoutPandrosa().unidades;
  // The form turns once its count exceeds 14, or 13 after a carried-in total has been printed.
  // Fields of `unidades` not reassigned here, such as the carry texts and their masks, stay as
  // Pandrosa's form has them, so a change there reaches this form too.
  l.unidades.limite = 14;
  // Divides the estimated rows, rounded up: 31 estimated rows make 3 forms.
  l.unidades.porForma = 15;
  l.unidades.porFormasRestantes = true;
  l.unidades.colunaDe = 1;
  l.unidades.colunaObservacaoItem = 8;
  l.unidades.larguraObservacaoItem = 55;
  // An observation of 120 characters prints 55 on its first line and the other 65 on a second one;
  // at most 155 characters appear.
  l.unidades.larguraSegunda = 100;
  l.unidades.campoObservacaoItem = QStringLiteral("OBSERVACAO_PRODUTO");
  l.unidades.observacaoComp17 = true;
  // A value above zero makes rows with an OBSERVACAO print as observation text instead of as a
  // product.
  l.unidades.colunaLinhaObservacao = 2;
  l.unidades.referenciaNosItens = true;
  // Left empty so that continued forms repeat the full header.
  l.unidades.cabecalhoContinuada = {};
  l.continuada = {calculo(40, 78, [](const Registro&) { return inscricao(); })};
  for (const Celula& c : asteriscos({{42, 8, 6}, {42, 24, 6}, {42, 50, 6}, {42, 70, 6}, {42, 82, 6},
                                     {44, 8, 6}, {44, 24, 6}, {44, 50, 6}, {44, 70, 6}, {44, 82, 6},
                                     {47, 4, 16}, {47, 58, 3}, {47, 60, 8}, {47, 75, 3},
                                     {49, 4, 16}, {49, 48, 16}, {49, 71, 3}, {49, 75, 9},
                                     {51, 10, 3}, {51, 20, 5}, {51, 72, 7}, {51, 85, 7}}))
    l.continuada.push_back(c);
  l.continuada.push_back(campo(63, 5, "NUMERO_SEIS"));
  // Printed once, on the form where the items end; the forms before it get `continuada` in its
  // place.
  l.rodape = junta({
      {
        comp17(calculo(36, 2, [](const Registro& r) { return observacao(r, 0); })),
        comp17(calculo(37, 2, [](const Registro& r) { return observacao(r, 1); })),
        comp17(calculo(38, 2, [](const Registro& r) { return observacao(r, 2); })),
        calculo(40, 78, [](const Registro&) { return inscricao(); }),
        valor(42, 8, "BASE_ICMS"),
        valor(42, 24, "IMPOSTO_ICMS"),
        fixo(42, 50, QStringLiteral("0,00")),
        fixo(42, 70, QStringLiteral("0,00")),
        valor(42, 82, "TOTAL_PRODUTOS"),
        valor(44, 8, "FRETE"),
        fixo(44, 24, QStringLiteral("0,00")),
        fixo(44, 50, QStringLiteral("0,00")),
        valor(44, 70, "VALOR_TOTAL_IPI"),
        valor(44, 82, "VALOR_TOTAL"),
      },
      transportadora(47, {4, 58, 60, 75}, 49, {4, 48, 71, 75}, false),
      volumes(51, {10, 20, 72, 85}, kPeso, Alinhamento::Direita, 9, "VOLUMES"),
      {
        comp17(calculo(53, 2, [](const Registro&) { return declaracao(); })),
      },
  });
  l.fim = {campo(61, 5, "NUMERO_TEXTO")};
  return l;
}

}  // namespace

// Built on the first call and shared by reference afterwards, so the installation settings read
// inside cells are still looked up at each printing.
const LayoutDevolucao& layoutTavrelli() {
  static const LayoutDevolucao l = tavrelli();
  return l;
}

void ImprimeNotaDevolucaoTavrelli(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutTavrelli(), owner, impressora);
}

}  // namespace zorda::layouts::devolucao
