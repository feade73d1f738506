/*
 * Prints an outgoing invoice by binding a FormularioDravonne, a plain description of positions and
 * switches, to the callbacks of the shared print engine. The header, item and totals tables are
 * built once from the form and kept beside it in a Dravonne object shared by the callbacks. At
 * print time the header callback prints first and reopens the parameters for the invoice's
 * company, the items follow row by row, then the body observation, then the footer. The footer
 * relies on the parameters row the header left open and on the item query resting where the item
 * run ended. Another width of the design needs just another FormularioDravonne.
 */
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Dravonne.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

#include <memory>

namespace zorda::layouts::saida {

namespace {

using printing::TTipoFonte;
using namespace celulas;
const QString kValor = QStringLiteral("###,###,##0.00");

// Holds what the callbacks need while printing: the form and the three tables derived from it. The
// tables are not recomputed, so a change to F after membroDoFormularioDravonne has built them
// would move the directly printed texts but not the table cells.
struct Dravonne {
  FormularioDravonne F;
  Tabela cabecalho, item, totais;
};

// Puts a cell in comp12 when the form asks for it. Item cells go through this overload; header
// cells use the one below, which sets no style, so comp12 leaves the header alone.
Celula em(Celula c, const FormularioDravonne& F) { return F.comp12 ? comEstilo(c, TTipoFonte::comp12) : c; }
Celula em(PosicaoDravonne p, const char* nome, int corte = 0) { return campo(p.first, p.second, nome, corte); }

// Builds the header cells from the form's positions. The lambdas capture nothing and read the
// record they are given, so the table stays valid after F is gone. NUMERO_TEXTO comes from the
// engine's record, while HORA_SERVIDOR and INSCRICAO_FORMATADA exist only in the copy made by
// notaDoCabecalho.
Tabela cabecalhoDo(const FormularioDravonne& F) {
  // Without the code, the description is cut at 28: from column 2 it ends at column 29, just
  // before a code printed at column 30.
  Celula natureza = F.naturezaComCodigo ? calculo(F.natureza.first, F.natureza.second,
                                                  [](const Registro& r) {
                                                    return r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO")) + u'-' +
                                                           r.texto(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).left(25);
                                                  })
                                        : em(F.natureza, "DESCRICAO_NATUREZA_OPERACAO", 28);
  return {
      fixo(F.xx.first, F.xx.second, QStringLiteral("XX")),
      em(F.numero, "NUMERO_TEXTO"),
      natureza,
      em(F.codigoNatureza, "CODIGO_NATUREZA_OPERACAO"),
      em(F.cliente, "NOME_ENTIDADE_CLIENTE"),
      calculo(F.documento.first, F.documento.second,
              [](const Registro& r) { return MascaraCnpjCpf(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA"))); }),
      em(F.emissao, "DATA_EMISSAO"),
      em(F.endereco, "ENDERECO_CLIENTE"),
      em(F.bairro, "BAIRRO_CLIENTE"),
      em(F.cep, "CEP_CLIENTE"),
      em(F.saida, "DATA_SAIDA"),
      em(F.hora, "HORA_SERVIDOR"),
      em(F.cidade, "CIDADE_CLIENTE"),
      em(F.fone, "FONE_CLIENTE"),
      em(F.uf, "UF_CLIENTE"),
      em(F.inscricao, "INSCRICAO_FORMATADA"),
  };
}

Tabela itemDo(const FormularioDravonne& F) {
  return {
      em(numero(0, 1, "CODIGO_PRODUTO", QString::fromLatin1(F.mascaraCodigo), Alinhamento::Pad, 5), F),
      em(campo(0, 7, "DESCRICAO", 40), F),
      em(campo(0, F.colunaCst, "CODIGO_SITUACAO_TRIBUTARIA"), F),
      em(campo(0, F.colunaUnidade, "CODIGO_UNIDADE_MEDIDA", F.corteUnidade), F),
      em(numero(0, F.colunaQuantidade, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7), F),
      em(numero(0, F.colunaPeso, "PESO_LIQUIDO", QStringLiteral("#####.00"), Alinhamento::Pad, 6), F),
      em(numero(0, 72, "VALOR_UNITARIO", QStringLiteral("###,##0.00"), Alinhamento::Pad, 8), F),
      em(numero(0, 83, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10), F),
      em(numero(0, 94, "ALIQUOTA_ICMS", QStringLiteral("#0")), F),
  };
}

// Builds the totals, carrier and volumes cells. FRETE_IMPRESSO, ESPECIE_IMPRESSA and PESO_NOTA are
// not taken from the invoice as it comes; rodape must define them in the record before this table
// is printed. The "0,00" cells are fixed texts and read no field.
Tabela totaisDo(const FormularioDravonne& F) {
  const int l1 = F.linhaTotais1, l2 = F.linhaTotais2, lt = F.linhaTransportadora, le = F.linhaEnderecoTransportadora,
            lv = F.linhaVolumes;
  // A cut of 18 from column 48 ends the city at column 65, clear of the state column; a cut of 0
  // prints it whole.
  Celula cidade = campo(le, 48, "CIDADE_TRANSPORTADORA", F.corteCidadeTransportadora);
  // The mask is applied by length: 14 characters are formatted as a legal entity's number, while
  // anything else, such as an 11-digit personal one or an empty text, prints as stored.
  Celula cgc = F.cnpjTransportadoraComMascara
                   ? calculo(lt, 75,
                             [](const Registro& r) {
                               const QString c = r.texto(QStringLiteral("CGC_TRANSPORTADORA"));
                               return c.size() == 14 ? MascaraCnpjCpf(c, QStringLiteral("J")) : c;
                             })
                   : campo(lt, 75, "CGC_TRANSPORTADORA");
  return {
      numero(l1, 8, "BASE_ICMS", kValor),
      numero(l1, 24, "IMPOSTO_ICMS", kValor),
      fixo(l1, 50, QStringLiteral("0,00")),
      fixo(l1, 70, QStringLiteral("0,00")),
      numero(l1, 82, "TOTAL_PRODUTOS", kValor),
      campo(l2, 8, "FRETE_IMPRESSO"),
      fixo(l2, 24, QStringLiteral("0,00")),
      numero(l2, 50, "DESPESAS_ACESSORIAS", kValor),
      numero(l2, 70, "VALOR_TOTAL_IPI", kValor),
      numero(l2, 82, "VALOR_TOTAL", kValor),
      campo(lt, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
      campo(lt, F.colunaTipoFrete, "TIPO_FRETE"),
      campo(lt, 59, "PLACA_VEICULO"),
      cgc,
      campo(le, 2, "ENDERECO_TRANSPORTADORA"),
      cidade,
      campo(le, F.colunaUfTransportadora, "UF_TRANSPORTADORA"),
      campo(le, 75, "INSCRICAO_ESTADUAL_TRANSP"),
      campo(lv, 10, "QUANTIDADE_VOLUMES"),
      campo(lv, 20, "ESPECIE_IMPRESSA"),
      numero(lv, 67, "PESO_BRUTO", QStringLiteral("###.000")),
      numero(lv, 84, "PESO_NOTA", QStringLiteral("###.000")),
  };
}

// The header's values the invoice query does not hold: the server's time, the formatted registration.
Registro notaDoCabecalho(Execucao& e) {
  // Works on a copy, so the two values defined here reach the header table but not the record that
  // corpo and rodape fetch for themselves.
  Registro nota = e.nota();
  // Cutting "14:07:35" at five characters leaves "14:07".
  nota.define(QStringLiteral("HORA_SERVIDOR"), framework::RetornaDataServidor().toString(QStringLiteral("hh:mm:ss")).left(5));
  // The database function formats the registration by person type and state. Its result column has
  // the same name as the invoice's raw field, so it is stored under INSCRICAO_FORMATADA and the
  // raw value stays readable.
  data::Query& q = e.consulta(QStringLiteral(
      "Select zorda.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL "));
  q.paramByName(QStringLiteral("inscricao")).setAsString(nota.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")));
  q.paramByName(QStringLiteral("tipo_pessoa")).setAsString(nota.texto(QStringLiteral("TIPO_PESSOA")));
  q.paramByName(QStringLiteral("uf")).setAsString(nota.texto(QStringLiteral("UF_CLIENTE")));
  q.open();
  nota.define(QStringLiteral("INSCRICAO_FORMATADA"), q.fieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")).asString());
  return nota;
}

// Prints the header table and then the seal line. It also leaves Q_Parametros open on the
// invoice's company, which rodape depends on for the freight rule.
void cabecalho(const Dravonne& d, Execucao& e) {
  const FormularioDravonne& F = d.F;
  const Registro nota = notaDoCabecalho(e);
  imprimeTabela(e.rd, d.cabecalho, nota);
  // The seal line by the parameters of the invoice's company.
  data::Query& p = e.f.Q_Parametros;
  // The query is closed before its parameter changes so that the reopening fetches this company's
  // row; a run may hold invoices of different companies.
  p.close();
  p.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(nota.valor(QStringLiteral("CODIGO_EMPRESA")));
  p.open();
  if (p.fieldByName(QStringLiteral("utiliza_selo_fiscal")).asFloat() == 1)
    e.rd.Imp(F.selo.first, F.selo.second, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + nota.texto(QStringLiteral("SELO_FISCAL")));
}

// The body observation, wrapped at 61, from the line the item rows leave it (ten rows count as few).
void corpo(const Dravonne& d, Execucao& e) {
  // The starting line moves down with a longer item list: with linhaCorpo 35, ten rows start it on
  // 35, eleven or twelve on 36, thirteen on 37. The counter is local, so e.linha is left as it
  // was.
  const QString corpo = framework::TextoEmLinha(e.nota().texto(QStringLiteral("OBSERVACOES_CORPO")));
  int linha = d.F.linhaCorpo + (e.contagem <= 10 ? 0 : e.contagem <= 12 ? 1 : 2);
  for (const QString& l : QuebraEmPalavras(corpo, 61))
    e.rd.Imp(linha++, 11, l);
}

// Prints everything below the observations: totals, slaughter statement, due dates and stub. The
// derived fields are defined first, on a local copy of the record, because the totals table looks
// them up by name.
void rodape(const Dravonne& d, Execucao& e) {
  const FormularioDravonne& F = d.F;
  TF_Nota_Faturada& f = e.f;
  Registro nota = e.nota();
  // The net weight comes from its own query, reopened for this invoice's sequence number; without
  // the close and reopen the previous invoice's weight could be printed.
  f.Q_PesoNota.close();
  f.Q_PesoNota.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  f.Q_PesoNota.open();
  nota.define(QStringLiteral("PESO_NOTA"), f.Q_PesoNota.fieldByName(QStringLiteral("PESO_LIQUIDO")).asFloat());
  // Both conditions must hold to hide the freight. With imprime_frete_nota 0, a tipo_frete of 2
  // prints "0,00" while a tipo_frete of 1 still prints the amount; with the parameter at 1 the
  // amount prints for either.
  const bool freteZerado = f.Q_Parametros.fieldByName(QStringLiteral("imprime_frete_nota")).asFloat() == 0 &&
                           f.Q_Frete.fieldByName(QStringLiteral("tipo_frete")).asFloat() != 1;
  nota.define(QStringLiteral("FRETE_IMPRESSO"),
              freteZerado ? QStringLiteral("0,00") : nota.pelaMascara(QStringLiteral("FRETE"), kValor));
  // The species of one item's load; "DIVERSOS" when the last row holds more.
  const double quantidade = f.Q_Item_Nota.isEmpty() ? 0 : f.Q_Item_Nota.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
  nota.define(QStringLiteral("ESPECIE_IMPRESSA"),
              quantidade <= 1 ? nota.texto(QStringLiteral("ESPECIE_VOLUMES")) : QStringLiteral("DIVERSOS"));
  if (!nota.texto(QStringLiteral("OBSERVACOES")).isEmpty())
    e.rd.Imp(F.observacoes.first, F.observacoes.second, nota.texto(QStringLiteral("OBSERVACOES")));
  // Must come after the three defines above, since the table reads them from this record.
  imprimeTabela(e.rd, d.totais, nota);

  // The slaughter statement of the plant, its address line a setting of the installation.
  const int empresa = int(nota.numero(QStringLiteral("CODIGO_EMPRESA")));
  QString abate, planta;
  // Company 1 gets the statement just for order categories below 210, so category 210 prints none.
  // Company 2 gets it for every category, and other companies leave both texts empty.
  if (empresa == 1 && nota.numero(QStringLiteral("CATEGORIA_PEDIDO_NOTA")) < 210) {
    abate = QString::fromLatin1(F.abateEmpresa1);
    planta = framework::LibrarySettings::layoutSetting(QStringLiteral("dravonne_planta_empresa_1"));
  } else if (empresa == 2) {
    abate = QStringLiteral("GADO ABATIDO NO FRIGORIFICO SOLVENNA LTDA ");
    planta = framework::LibrarySettings::layoutSetting(QStringLiteral("dravonne_planta_empresa_2"));
  }
  // Chooses the font for the statement and the stub, so that both follow the form's comp12 switch
  // as the item rows do.
  auto imprime = [&](int linha, int coluna, const QString& texto) {
    if (F.comp12)
      e.rd.ImpF(linha, coluna, texto, TTipoFonte::comp12);
    else
      e.rd.Imp(linha, coluna, texto);
  };
  // An empty statement suppresses the plant line too; an empty setting drops just the plant line
  // and leaves the statement.
  if (!abate.isEmpty()) {
    imprime(F.linhaAbate, 1, abate);
    if (!planta.isEmpty())
      imprime(F.linhaAbate + 1, 1, planta);
  }
  if (F.vencimentos) {
    // Used as an existence test: a row comes back when the invoice's order has a charge kind of
    // type 'CO', and its content is not read.
    data::Query& co = e.consulta(QStringLiteral("Select 1 \n  from zorda_ven.pedido p,\n       zorda_fin.especie_cobranca e\n"
                                                " where p.sequencial_pedido = :sequencial_pedido \n"
                                                "   and p.id_especie_cobranca = e.id_especie_cobranca\n   and e.tipo = 'CO' "));
    co.paramByName(QStringLiteral("sequencial_pedido")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_PEDIDO")));
    co.open();
    if (!co.eof()) {
      QString texto = QStringLiteral("Venc. ");
      data::Query& t = f.Q_Fatura;
      // Rewinds first because the cursor may have been left anywhere by earlier use. The dates are
      // joined on one line, two spaces after each.
      for (t.first(); !t.eof(); t.next())
        texto += t.fieldByName(QStringLiteral("data_vencimento")).asString() + QStringLiteral("  ");
      // The line avoids the statement: with linhaAbate 56 the dates go on 55 above a printed
      // statement, or on 57 when there is none.
      e.rd.ImpF(abate.isEmpty() ? F.linhaAbate + 1 : F.linhaAbate - 1, 1, texto, TTipoFonte::comp17);
    }
  }
  imprime(F.linhaCanhoto, 54, QStringLiteral("RG:"));
  // The stub's number as the header's: the "000000" form in the stub's font, the last six digits of a
  // longer number in the default font.
  if (F.seisDigitos && printing::formatNumber(e.numero, QStringLiteral("0")).size() > 6)
    e.rd.Imp(F.linhaCanhoto, 86, e.numeroTexto());
  else
    imprime(F.linhaCanhoto, 86, e.numeroTexto());
  imprime(F.linhaNomeCanhoto, 20, nota.texto(QStringLiteral("NOME_CLIENTE")));
  imprime(F.linhaNomeCanhoto, 75, QStringLiteral("R$ ") + nota.pelaMascara(QStringLiteral("VALOR_TOTAL"), kValor));
}

}  // namespace

// The header leaves impressora null, so a form should start from this function or set its own
// printer before it is turned into a member.
FormularioDravonne formularioDravonne() {
  FormularioDravonne F;
  F.impressora = &TF_Nota_Faturada::RDprint4;
  return F;
}

// Turns a form into the engine's description of a run. The callbacks hold d by shared pointer, so
// the form and its tables live as long as any copy of the member, and the caller's formulario may
// go out of scope.
Membro membroDoFormularioDravonne(const FormularioDravonne& formulario) {
  auto d = std::make_shared<Dravonne>();
  d->F = formulario;
  d->cabecalho = cabecalhoDo(formulario);
  d->item = itemDo(formulario);
  d->totais = totaisDo(formulario);
  const FormularioDravonne& F = d->F;
  Membro m;
  m.exportacao = F.exportacao;
  m.impressora = F.impressora;
  m.geometria = {66, F.colunas, std::nullopt, printing::TSize::S12cpp, std::nullopt};
  m.job = Job::PorExecucao;
  m.setup = F.setupTestado ? Setup::Testado : Setup::Ausente;
  m.dialogo = F.dialogo;
  m.selecao = Selecao::Chave0;
  m.numero = Numero::Reserva;
  m.seisDigitos = F.seisDigitos;
  m.itens = FonteItens::MetodoCOuInalterada;
  m.renumeraTitulos = false;
  m.posImpressao = PosImpressao::NotaSemGuarda;
  m.linhaAntesDosItens = F.linhaAntesDosItens;
  // Wraps the fiscal observations at 61 in small type, between the form's first and last
  // observation lines: 53 to 56 by default.
  m.observacoesQuebradas = {61, F.linhaObservacoes, F.ultimaLinhaObservacoes, 2, TTipoFonte::comp17};
  m.cabecalho = [d](Execucao& e) { cabecalho(*d, e); };
  // The line type is ignored, so whatever rows the engine passes print through the same table at
  // its current line.
  m.item = [d](Execucao& e, const Registro& r, TipoLinha) { imprimeTabela(e.rd, d->item, r, e.linha); };
  m.depoisDasObservacoes = [d](Execucao& e) { corpo(*d, e); };
  m.rodape = [d](Execucao& e) { rodape(*d, e); };
  return m;
}

// The member is built on the first call and reused by later ones; the plant settings are still
// read at each printing, since rodape fetches them itself.
void ImprimeNotaSaidaDravonne(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroDoFormularioDravonne(formularioDravonne());
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
