/*
 * Prints standalone invoices from a LayoutAvulsa description. executa builds the header query from
 * the layout's switches, opens the job and, for each invoice, settles its number, prints it
 * through imprimeNota, records it and releases its pages. imprimeNota picks one of four regimes
 * for the item area and then prints observations, footer, summaries and closing sections. The
 * helpers take their statements from a cache reached through a thread-local pointer, so executa
 * sets it up before any of them asks for a query. An invoice is released to the printer after its
 * record, and an exception abandons what was not released.
 */
#include "printing/layouts/standalone/avulsa.h"

#include "printing/layouts/standalone/avulsa_sql.h"

#include "framework/PrintDialog.h"
#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/currency.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/extenso.h"
#include "platform/engine/exact.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/component.h"
#include "platform/ui/messages.h"

#include <QRegularExpression>
#include <limits>
#include <map>

namespace zorda::layouts::avulsa {

using printing::TRDprint;

QString comMarca(const QString& sql, const QString& marca) {
  if (marca.isEmpty())
    return sql;
  static const QRegularExpression chave(QStringLiteral("^\\s*(\\w+)"));
  const QRegularExpressionMatch m = chave.match(sql);
  if (!m.hasMatch())
    return sql;
  return sql.left(m.capturedEnd(1)) + u' ' + marca + sql.mid(m.capturedEnd(1));
}

// The mark's place depends on the layout: nowhere, after the first UPDATE, or after the block's
// first word, the case that leaves the switch and ends in comMarca.
QString blocoPosImpressao(const LayoutAvulsa& l) {
  const QString bloco = QString::fromUtf8(sql::posImpressao());
  switch (l.marcaNoBloco) {
    case LayoutAvulsa::MarcaNoBloco::Nenhuma: return bloco;
    case LayoutAvulsa::MarcaNoBloco::AposPrimeiroUpdate: {
      const QString chave = QStringLiteral("UPDATE");
      // The search is case sensitive and its result is used untested, so the block has to contain
      // UPDATE in capitals.
      const qsizetype fim = bloco.indexOf(chave) + chave.size();
      return l.marca.isEmpty() ? bloco : bloco.left(fim) + u' ' + l.marca + bloco.mid(fim);
    }
    case LayoutAvulsa::MarcaNoBloco::AposBegin: break;
  }
  return comMarca(bloco, l.marca);
}

// A money column of the row as its exact decimal: NULL reads 0, a text its figure ('.' or ',').
data::Currency moeda(const Registro& r, const QString& campo) {
  const QVariant v = r.valor(campo);
  // The point is tried first as decimal sign, then the comma. A text that neither reading accepts
  // counts as 0 instead of raising an error.
  if (v.typeId() == QMetaType::QString) {
    if (auto c = data::Currency::parse(v.toString(), QLatin1Char('.')))
      return *c;
    return data::Currency::parse(v.toString(), QLatin1Char(',')).value_or(data::Currency());
  }
  return data::Currency::fromVariant(v);
}

QString textoDoNumero(double numero, bool ultimosSeis) {
  return ultimosSeis ? NumeroSeisDigitos(numero) : printing::formatNumber(numero, QStringLiteral("000000"));
}

// Unlike the zero-filled form, a short number keeps its own length: 42 stays "42", while 1234567
// is cut to its last six digits, "234567".
QString numeroCorrido(double numero) {
  const QString t = printing::formatNumber(numero, QStringLiteral("0"));
  return t.size() > 6 ? t.right(6) : t;
}

// An empty sif gives an empty text, which callers take as "print no line". For companies 2 and 6
// the fixed names replace whatever name was passed in, including one the caller took from the
// layout's own list.
QString textoProduzidoPor(int empresa, const QString& razaoSocial, const QString& sif) {
  if (sif.isEmpty())
    return {};
  QString produtor = razaoSocial;
  if (empresa == 2)
    produtor = QStringLiteral("FRIGORIFICO Vessaria S/A");
  else if (empresa == 6)
    produtor = QStringLiteral("IND. COM. ALIM. Caldanor LTDA");
  return QStringLiteral("MERCADORIA PRODUZIDA POR ") + produtor + QStringLiteral(" SIF ") + sif;
}

namespace {

// The statements of one call, each prepared once and opened again for every invoice (a call prints
// hundreds of invoices with the same few statements); they live until the call ends.
class Consultas {
 public:
  // The key is the whole statement text, mark included, so asking twice for the same text gives
  // the same query object, and reopening it discards the rows a previous user was still reading.
  // The map keeps ownership; the pointer must not be held past the call.
  data::Query* de(const QString& texto) {
    std::unique_ptr<data::Query>& q = mapa_[texto];
    if (!q)
      q = framework::novaQuery(texto);
    return q.get();
  }

 private:
  std::map<QString, std::unique_ptr<data::Query>> mapa_;
};

// The call being run (a company redirect runs another layout's call inside it).
thread_local Consultas* g_consultas = nullptr;

// anterior takes the old pointer before the constructor body replaces it, so a nested call gets
// its own cache and the outer one finds its statements again when the nested one ends, also by
// exception.
struct ConsultasDaChamada {
  Consultas consultas;
  Consultas* anterior = g_consultas;
  ConsultasDaChamada() { g_consultas = &consultas; }
  ~ConsultasDaChamada() { g_consultas = anterior; }
};

// Needs a live ConsultasDaChamada on this thread, since the pointer is null outside a call and is
// not tested here.
data::Query* nova(const QString& texto) {
  return g_consultas->de(texto);
}

data::Query* consulta(const LayoutAvulsa& l, const char* sql) {
  return nova(comMarca(QString::fromUtf8(sql), l.marca));
}

// The query is closed before the new value is set, because the same object still holds the
// previous invoice's rows.
void abreCom(data::Query& q, const QString& parametro, const QVariant& valor) {
  q.close();
  q.paramByName(parametro).setValue(valor);
  q.open();
}

// The slices of a text at the cursor: each moves the cursor (and the item-area count) on by one.
QStringList fatiasDe(const Fatiado& f, const QString& original) {
  const QString texto = f.semAcentos ? rotinas::RetiraAcentos(original) : original;
  // Without a list of widths the text is cut at one width, at most quantas times; a width of 0
  // switches the field off.
  if (f.larguras.empty())
    return f.largura > 0 ? Fatias(texto, f.largura, f.quantas) : QStringList{};
  // With a list of widths the text is first joined into a single line and then cut by each width
  // in turn: widths 10 and 20 turn 25 characters into pieces of 10 and 15. What exceeds the sum of
  // the widths is dropped, and widths past the end of the text add no piece.
  const QString linha = Fatias(texto, std::numeric_limits<int>::max(), 1).value(0);
  QStringList fatias;
  int de = 0;
  for (int largura : f.larguras) {
    const QString fatia = linha.mid(de, largura);
    if (!fatia.isEmpty())
      fatias << fatia;
    de += largura;
  }
  return fatias;
}

// Leaves linha on the line after the last printed slice, or unchanged when there is none. contagem
// may be null when the lines do not count towards the item area.
void imprimeFatiado(TRDprint& rd, const Fatiado& f, const QString& texto, int& linha, int* contagem) {
  const QStringList fatias = fatiasDe(f, texto);
  for (int i = 0; i < fatias.size(); ++i) {
    // The first livres slices print wherever the cursor is; later ones stop at ateLinha. With
    // livres 1, ateLinha 50 and the cursor at 52, the first slice prints on 52 and the second is
    // left out.
    if (f.ateLinha > 0 && i >= f.livres && linha >= f.ateLinha)
      break;
    const int coluna = i > 0 && f.colunaSeguintes > 0 ? f.colunaSeguintes : f.coluna;
    rd.Imp(linha, coluna, fatias.at(i));
    ++linha;
    if (contagem)
      ++*contagem;
  }
}

// The ICMS-group observations of the layout.
data::Query* consultaGrupo(const LayoutAvulsa& l) {
  QString texto = QString::fromUtf8(sql::observacoesGrupo());
  // The condition is put in front of an anchor that has to match the statement character for
  // character, blanks included. If the statement changes and the anchor is not found, replace does
  // nothing and the query runs without the condition.
  if (l.regimeRicms)
    texto.replace(QStringLiteral("   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO)"),
                  QString::fromUtf8(sql::condicaoRegimeRicms()) + QStringLiteral("   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO)"));
  // The group query may carry a mark of its own; otherwise it takes the layout's.
  return nova(comMarca(texto, l.marcaGrupo.isEmpty() ? l.marca : l.marcaGrupo));
}

// The title grid of an invoice: slot lines from the cursor when the layout says so.
Grade gradeDosTitulos(const LayoutAvulsa& l, int cursor) {
  // Works on a copy: the layout serves all invoices of the call, and shifting its own slots would
  // add up from one invoice to the next.
  Grade g = l.titulos;
  if (l.titulosDoCursor)
    for (Vaga& v : g.vagas)
      v.linha += cursor;
  return g;
}

// Titles k to a line (TitulosPorLinha), every one printed.
void imprimeTitulosPorLinha(TRDprint& rd, const TitulosPorLinha& t, data::DataSet& titulos) {
  const int k = int(t.colunas.size());
  int n = 0;
  for (titulos.first(); !titulos.eof(); titulos.next(), ++n) {
    const Registro r(&titulos);
    const int linha = t.linha + n / k;
    const std::vector<int>& c = t.colunas.at(size_t(n % k));
    const QString valor = rotinas::AlinhaDireita(r.pelaMascara(t.campoValor, t.mascara), t.largura);
    // Two columns mean due date and amount, with valorAntes swapping their places; otherwise the
    // group needs three columns, for number, due date and amount.
    if (c.size() == 2) {
      rd.Imp(linha, c.at(t.valorAntes ? 1 : 0), r.texto(t.campoVencimento));
      rd.Imp(linha, c.at(t.valorAntes ? 0 : 1), valor);
      continue;
    }
    rd.Imp(linha, c.at(0), r.texto(t.campoNumero));
    rd.Imp(linha, c.at(1), r.texto(t.campoVencimento));
    rd.Imp(linha, c.at(2), valor);
  }
}

// A null freight reads as 0 and so gives no freight line, even with TIPO_FRETE "1".
bool temFreteCif(const Registro& nota) {
  return nota.texto(QStringLiteral("TIPO_FRETE")) == QLatin1String("1") && moeda(nota, QStringLiteral("FRETE")) > data::Currency();
}

QString linhaFreteCif(const Registro& nota) {
  return QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ") +
         nota.pelaMascara(QStringLiteral("FRETE"), QStringLiteral("#,###,##0.00"));
}

// The item area of the continuous forms (VerificaQuebraPagina): every line taken through `novaLinha`,
// which turns the form when the line is past the form's limit. Gives the last form's line count.
int imprimeAreaContinua(const LayoutAvulsa& l, TRDprint& rd, const Registro& nota, data::DataSet& itens, int& linha) {
  const Transporte& t = l.transporte;
  int contagem = 0;
  data::Currency total;
  // Takes a line before anything prints on it. Past the limit, that line receives the carried
  // total instead, the form turns, and the caller's line becomes the second one after the header.
  auto novaLinha = [&] {
    ++linha;
    ++contagem;
    if (contagem <= t.limite)
      return;
    rd.Imp(linha, t.colunaTexto, t.textoSaida + total.format(t.mascara));
    imprimeTabela(rd, t.mascaras, nota);
    imprimeTabela(rd, t.numeroRodape, nota);
    rd.Novapagina();
    imprimeTabela(rd, l.cabecalho, nota);
    linha = l.linhaAntesDosItens + 1;
    rd.Imp(linha, t.colunaTexto, t.textoEntrada + total.format(t.mascara));
    // The brought-forward line and the line being taken are both counted. With a limit of 20 the
    // first form holds 20 lines and the 21st request turns it; a following form holds the
    // brought-forward line and 19 others.
    contagem = 2;
    ++linha;
  };
  auto fatiado = [&](const Fatiado& f, const QString& texto) {
    if (f.largura <= 0)
      return;
    const QStringList fatias = Fatias(texto, f.largura, f.quantas);
    for (int i = 0; i < fatias.size(); ++i) {
      novaLinha();
      rd.Imp(linha, i > 0 && f.colunaSeguintes > 0 ? f.colunaSeguintes : f.coluna, fatias.at(i));
    }
  };
  for (itens.first(); !itens.eof(); itens.next()) {
    novaLinha();
    const Registro item(&itens);
    imprimeTabela(rd, l.item, item, linha);
    // Added after the item's line was taken, so a turn on that line carries the total without this
    // item, while a turn on one of its continuation lines includes it.
    total += moeda(item, t.coluna);
    const QStringList fatias =
        Fatias(rotinas::RetiraAcentos(item.texto(QStringLiteral("DESCRICAO"))), l.larguraDescricao, l.quantasDescricao);
    for (int i = 0; i < fatias.size(); ++i) {
      // The first slice shares the line with the item's other columns; only the following ones
      // take a new line.
      if (i > 0)
        novaLinha();
      rd.Imp(linha, l.colunaDescricao, fatias.at(i));
    }
  }
  fatiado(l.observacaoCorpo, nota.texto(QStringLiteral("OBSERVACOES_CORPO")));
  auto grupo = consulta(l, sql::observacoesGrupo());
  abreCom(*grupo, QStringLiteral("sequencial_nota"), nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  for (grupo->first(); !grupo->eof(); grupo->next())
    fatiado(l.observacaoGrupo, grupo->fieldByName(QStringLiteral("OBSERVACAO")).asString());
  if (l.colunaFrete > 0 && temFreteCif(nota)) {
    novaLinha();
    rd.Imp(linha, l.colunaFrete, linhaFreteCif(nota));
  }
  return contagem;
}

// The item area of the forms that check before every line (see Transporte::antesDaLinha). The body
// observation rows of the items (null SEQUENCIAL_ITEM_NOTA_SERVICO) print one line per piece between
// carriage returns, line feeds dropped, two carriage returns in a row leaving a blank line.
void imprimeAreaAntesDaLinha(const LayoutAvulsa& l, TRDprint& rd, const Registro& nota, data::DataSet& itens, int& linha) {
  // Here linha is the last line used, and the check runs before the next one is taken. Layouts
  // without their own mask or column for the brought-forward line use those of the carried line.
  const Transporte& t = l.transporte;
  const QString& mascaraEntrada = t.mascaraEntrada.isEmpty() ? t.mascara : t.mascaraEntrada;
  const int colunaEntrada = t.colunaEntrada > 0 ? t.colunaEntrada : t.colunaTexto;
  int usadas = 0, trazido = 0;
  data::Currency total;
  bool pendente = false;
  auto verifica = [&] {
    // With capacity 20, the first page takes 20 lines and the check for the 21st turns the page.
    // Once a brought-forward line has been printed, trazido stays 1, so later pages take 19.
    if (usadas >= t.capacidade - trazido) {
      pendente = true;
      ++linha;
      rd.Imp(linha, t.colunaTexto, t.textoSaida + total.format(t.mascara));
      imprimeTabela(rd, t.mascaras, nota);
      imprimeTabela(rd, t.numeroRodape, nota);
      if (l.canhotoEmCadaPagina)
        imprimeTabela(rd, l.canhoto, nota);
      rd.Novapagina();
      imprimeTabela(rd, l.cabecalho, nota);
      linha = l.linhaAntesDosItens;
      usadas = 0;
    }
    ++linha;
    // While the total is still zero the pending line waits, and it prints at a later check once
    // there is an amount to show. It takes one line itself, hence the second step of the cursor.
    if (pendente && total > data::Currency()) {
      rd.Imp(linha, colunaEntrada, t.textoEntrada + total.format(mascaraEntrada));
      trazido = 1;
      pendente = false;
      ++linha;
    }
  };
  // A line of the item area: the check, then the line counted where it prints.
  auto novaLinha = [&] {
    verifica();
    ++usadas;
  };
  for (itens.first(); !itens.eof(); itens.next()) {
    const Registro item(&itens);
    if (l.observacaoNasLinhas && item.valor(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).isNull()) {
      QString pendenteTexto;
      bool primeira = true;
      auto imprimePendente = [&] {
        if (!primeira)
          novaLinha();
        else
          ++usadas;  // the first piece takes the line the row's check gave it
        primeira = false;
        if (!pendenteTexto.isEmpty())
          rd.Imp(linha, 1, pendenteTexto);
        pendenteTexto.clear();
      };
      const QString texto = item.texto(QStringLiteral("OBSERVACAO_CORPO"));
      // An empty observation row takes no line and triggers no page check, so this test comes
      // before verifica.
      if (texto.isEmpty())
        continue;
      verifica();
      // "A\r\n\r\nB" prints A, leaves one line blank and prints B: the second carriage return
      // finds the pending text empty but still takes a line. A text that ends in a carriage return
      // gets no further line.
      for (QChar c : texto) {
        if (c == u'\r')
          imprimePendente();
        else if (c != u'\n')
          pendenteTexto += c;
      }
      if (!pendenteTexto.isEmpty())
        imprimePendente();
      continue;
    }
    novaLinha();
    imprimeTabela(rd, l.item, item, linha);
    total += moeda(item, t.coluna);
    const QStringList fatias =
        Fatias(rotinas::RetiraAcentos(item.texto(QStringLiteral("DESCRICAO"))), l.larguraDescricao, l.quantasDescricao);
    for (int i = 0; i < fatias.size(); ++i) {
      if (i > 0)
        novaLinha();
      rd.Imp(linha, l.colunaDescricao, fatias.at(i));
    }
  }
}

// The two areas of goods and services (DuasAreas); gives the goods cursor after the last row.
int imprimeDuasAreas(const LayoutAvulsa& l, TRDprint& rd, Registro& nota, const QVariant& seq) {
  // Goods and services print side by side on the same pages, each area with its own cursor, P and
  // S, and its own carried total. The main loop puts out a goods row and then lets the services
  // step decide whether to run; the services step is also where a full page turns.
  const DuasAreas& d = l.duasAreas;
  const QString tipo = d.campoTipo;
  const QString kDescricao = QStringLiteral("DESCRICAO"), kValor = QStringLiteral("VALOR_TOTAL");
  auto produtos = nova(comMarca(QString::fromUtf8(d.produtos), l.marca));
  abreCom(*produtos, QStringLiteral("SEQ_NOTA"), seq);
  auto servicos = nova(comMarca(QString::fromUtf8(d.servicos), l.marca));
  abreCom(*servicos, QStringLiteral("SEQ_NOTA"), seq);

  // The estimates, from the descriptions as stored.
  const int w = d.larguraEstimativa;
  // estimativa starts at one per goods row plus the capped number of pieces of a long description:
  // with w = 40, a maximum of 2 and 100 characters, a row adds 1 + 2. Long service descriptions
  // add their pieces to the same count. restantes counts service rows.
  int estimativa = 0, restantes = 0;
  for (produtos->first(); !produtos->eof(); produtos->next()) {
    ++estimativa;
    const int n = int(produtos->fieldByName(kDescricao).asString().size());
    if (n > w)
      estimativa += std::min((n + w - 1) / w, d.maximoEstimativa);
  }
  for (servicos->first(); !servicos->eof(); servicos->next()) {
    ++restantes;
    const int n = int(servicos->fieldByName(kDescricao).asString().size());
    if (n > w)
      estimativa += (n + w - 1) / w;
  }
  // Counting ran both results to their end; they are rewound because the same queries now feed the
  // printing.
  produtos->first();
  servicos->first();
  const bool temServicos = !servicos->eof();
  nota.define(QStringLiteral("TEM_SERVICOS"), temServicos ? 1 : 0);
  nota.define(QStringLiteral("TEM_PRODUTOS"), produtos->eof() ? 0 : 1);

  int P = d.linhaProdutos, S = d.linhaServicos;
  int naPagina = 0;         // goods-area lines of the page (the brought-forward line among them)
  int servicosNaPagina = 0;  // service lines of the page (the brought-forward line not among them)
  data::Currency carregadoP, carregadoS;
  ora::Exact retido;  // in hundredths: the values times their rates
  QString resto;  // what is still to print of the current service's description

  // Relies on P and S standing at the line where the carried totals belong. A total of zero prints
  // neither line. The brought-forward goods line uses up capacity of the new page, so naPagina
  // restarts at 1 when there is one.
  auto vira = [&] {
    if (carregadoP > data::Currency())
      rd.Imp(P, d.colunaSaida, d.textoSaida + carregadoP.format(d.mascaraSaida));
    if (carregadoS > data::Currency())
      rd.Imp(S, d.colunaSaida, d.textoSaida + carregadoS.format(d.mascaraSaida));
    imprimeTabela(rd, d.mascaras, nota);
    imprimeTabela(rd, d.numeroRodape, nota);
    rd.Novapagina();
    imprimeTabela(rd, d.cabecalhoContinuacao.empty() ? l.cabecalho : d.cabecalhoContinuacao, nota);
    P = d.linhaProdutosAposQuebra;
    S = d.linhaServicosAposQuebra;
    naPagina = 0;
    servicosNaPagina = 0;
    if (carregadoP > data::Currency()) {
      rd.Imp(P, d.colunaEntradaProdutos, d.textoEntrada + carregadoP.format(d.mascaraEntrada));
      naPagina = 1;
      ++P;
    }
    if (carregadoS > data::Currency()) {
      rd.Imp(S, d.colunaEntradaServicos, d.textoEntrada + carregadoS.format(d.mascaraEntrada));
      ++S;
    }
  };
  auto alinha = [](const QString& t, int largura) { return largura > 0 ? t.leftJustified(largura) : t; };
  auto peca = [&](int linha, const QString& texto, bool semAcentos) {
    imprime(rd, linha, d.colunaServico, alinha(semAcentos ? rotinas::RemoveAcentos(texto) : texto, d.alinhaServico),
            d.estiloServico.value_or(printing::TTiposFonte{}), d.estiloServico.has_value());
  };
  // The services step (ImprimeServicos); `forcado`: the goods area counts as full and the step stops
  // once at most 12 services are left. True when the step ran its service loop.
  auto imprimeServicos = [&](bool forcado) {
    // The services wait until the goods are finished, the goods area is full or the caller forces
    // the step. The false result tells the main loop that nothing was done.
    if (!(produtos->eof() || naPagina >= d.capacidadeProdutos || forcado))
      return false;
    while (!servicos->eof() && servicosNaPagina < d.passos) {
      if (!produtos->eof() && restantes == 1)
        break;  // the last service waits for the goods
      if (forcado && restantes <= 12)
        break;
      ++servicosNaPagina;
      const Registro sv(servicos);
      // In layouts with a discount table, a service row whose type is not "I" prints on the line
      // below the cursor and has no description; its amount stays out of the carried total.
      if (!d.descontoServico.empty() && sv.texto(tipo) != QLatin1String("I")) {
        imprimeTabela(rd, d.descontoServico, sv, S + 1);
        servicos->next();
      } else {
        // A non-empty resto means the service was begun earlier, perhaps on the previous page.
        // Skipping this part keeps its amount from being added twice and its columns from being
        // printed again.
        if (resto.isEmpty()) {
          carregadoS += moeda(sv, kValor);
          imprimeTabela(rd, d.servico, sv, S);
          resto = framework::TextoEmLinha(rotinas::RetiraAcentos(sv.texto(kDescricao)));
        }
        // One pass prints up to two pieces. With a width of 50, a 120-character description puts
        // 50 on S and 50 on the next line, and the next pass prints the last 20 before moving to
        // the next service.
        peca(S, resto.left(d.larguraServico), d.primeiraSemAcentos);
        resto.remove(0, d.larguraServico);
        if (resto.size() > 1) {
          if (d.segundaPecaNoLimite && servicosNaPagina >= d.passos)
            break;  // the rest of the description on the next page
          ++S;
          ++servicosNaPagina;
          peca(S, resto.left(d.larguraServico), true);
          resto.remove(0, d.larguraServico);
        }
        if (resto.isEmpty()) {
          // The withheld tax once, after the service's last line.
          const data::Currency irrf = moeda(sv, QStringLiteral("IRRF"));
          if (d.colunaIrrf > 0 && irrf > data::Currency()) {
            ++S;
            // Products of value and rate are summed exactly and rounded only for printing, and the
            // amount shown is the running total. Two services of 10.30 at 1.5 give 15.45 + 15.45 =
            // 30.90, printed as 0.31; rounding each one first would give 0.30.
            retido += moeda(sv, kValor).exact() * irrf.exact();
            const data::Currency retidoAgora =
                data::Currency::fromExact(retido.dividedBy(ora::Exact::fromInteger(100), 2, ora::Rounding::HalfUp));
            const QString texto = QStringLiteral("Imposto de Renda Retido na Fonte ") +
                                  (d.comAliquota ? irrf.format(QStringLiteral("#0")) + QStringLiteral("% : ") : QString()) +
                                  retidoAgora.format(QStringLiteral("###,###,##0.00"));
            imprime(rd, S, d.colunaIrrf, texto, d.estiloIrrf.value_or(printing::TTiposFonte{}), d.estiloIrrf.has_value());
          }
          servicos->next();
        }
      }
      ++S;
      --restantes;
    }
    if (d.aposServicos)
      d.aposServicos(rd, nota, S);
    // An unforced step with anything left has reached a limit, either a full goods area or the
    // services' passos, so the page turns.
    const bool resta = !produtos->eof() || !servicos->eof() || !resto.isEmpty();
    // A step that ran for the waiting goods row turns the page only when the service area is full.
    if (resta && (!forcado || servicosNaPagina >= d.passos))
      vira();
    return true;
  };
  auto imprimeProduto = [&] {
    const Registro pr(produtos);
    // Rows of another type are discounts: they enter the carried total if the layout says so and
    // print in the goods area only when the invoice has no services. They move P but do not count
    // towards the page's capacity.
    const bool item = pr.texto(tipo) == QLatin1String("I");
    if (item || d.descontosNoTotal)
      carregadoP += moeda(pr, kValor);
    if (item) {
      imprimeTabela(rd, d.produto, pr, P);
      ++naPagina;
      const QString descricao = framework::TextoEmLinha(rotinas::RetiraAcentos(pr.texto(kDescricao)));
      int de = 0;
      for (size_t i = 0; i < d.fatiasProduto.size(); ++i) {
        if (i > 0) {
          if (descricao.size() <= de)
            break;
          ++P;
          ++naPagina;
          // The services step may turn the page between two slices and reset P, so the slice has
          // to be printed after it, at the new P.
          imprimeServicos(false);
        }
        QString fatia = descricao.mid(de, d.fatiasProduto[i]);
        if (d.produtoSemAcentos)
          fatia = rotinas::RemoveAcentos(fatia);
        imprime(rd, P, d.colunaDescricaoProduto, alinha(fatia, d.alinhaDescricao),
                d.estiloProduto.value_or(printing::TTiposFonte{}), d.estiloProduto.has_value());
        de += d.fatiasProduto[i];
      }
    } else if (!temServicos) {
      imprimeTabela(rd, d.descontoProduto, pr, P);
    }
    produtos->next();
    ++P;
    --estimativa;
  };

  while (!produtos->eof() || !servicos->eof() || !resto.isEmpty()) {
    bool avancou = false;
    // The last estimated goods line is held back while more than 12 services remain, which lets
    // goods and services finish near each other.
    if (!produtos->eof() && (estimativa > 1 || (estimativa == 1 && restantes <= 12))) {
      imprimeProduto();
      avancou = true;
    }
    if (!imprimeServicos(false) && !avancou)
      imprimeServicos(true);  // the goods row and the services would wait on each other
  }

  // Observations after the items as goods-area lines, each turning a full page.
  if (l.observacoesNaAreaDeProdutos) {
    // Slices are taken one by one instead of through imprimeFatiado because the page may turn
    // between any two of them.
    auto linhaDeObservacao = [&](const QString& texto) {
      if (naPagina >= d.capacidadeProdutos)
        vira();
      rd.Imp(P, l.observacaoCorpo.coluna, texto);
      ++P;
      ++naPagina;
    };
    for (const QString& f : fatiasDe(l.observacaoCorpo, nota.texto(QStringLiteral("OBSERVACOES_CORPO"))))
      linhaDeObservacao(f);
    auto grupo = consultaGrupo(l);
    abreCom(*grupo, QStringLiteral("sequencial_nota"), seq);
    for (grupo->first(); !grupo->eof(); grupo->next())
      for (const QString& f : fatiasDe(l.observacaoGrupo, grupo->fieldByName(QStringLiteral("OBSERVACAO")).asString()))
        linhaDeObservacao(f);
  }
  // Tables printed from here on can place themselves relative to the end of the goods.
  nota.define(QStringLiteral("LINHA_PRODUTOS"), P);
  return P;
}

// What the carry regime keeps for an invoice: page lines, brought-forward offset, running total,
// carry pending.
struct CarryState {
  int linhasPagina = 0, deslocamento = 0;
  data::Currency total;
  bool pendente = false;
};

// One invoice's page; false when the item limit stopped the call.
void imprimeNota(const LayoutAvulsa& l, TRDprint& rd, data::Query& cab, Registro& nota) {
  // The invoice's key, which the title, item, observation and summary queries below are opened
  // with.
  const QVariant seq = cab.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value();
  imprimeTabela(rd, l.cabecalho, nota);

  int linha = 0;
  if (l.extensoLinha > 0) {
    printing::TExtenso extenso;
    extenso.Value = nota.numero(QStringLiteral("VALOR_TOTAL"));
    const QString texto = extenso.Text().toUpper();
    linha = l.extensoLinha;
    bool primeira = true;
    if (l.extensoFatias == kTodasAsFatias) {
      // As many slices as the text takes, one line each.
      QString resto = texto.trimmed();
      for (; !resto.trimmed().isEmpty(); resto = resto.mid(80), ++linha)
        rd.Imp(linha, l.extensoColuna, rotinas::RetiraAcentos(resto.left(80)));
      --linha;
    }
    // Empty slices take no line, and the cursor ends on the last slice printed. Accents go after
    // the cut, so the 80 characters are counted in the text as it was.
    for (int i = 0; i < l.extensoFatias; ++i) {
      const QString fatia = texto.mid(i * 80, 80);
      if (fatia.isEmpty())
        continue;
      if (!primeira)
        ++linha;
      primeira = false;
      rd.Imp(linha, l.extensoColuna, rotinas::RetiraAcentos(fatia));
    }
  }

  // A layout with its own title statement also names that statement's parameter; the shared one
  // uses SEQUENCIAL_NOTA_SAIDA.
  auto titulos = l.titulosProprios.texto ? consulta(l, l.titulosProprios.texto) : consulta(l, sql::titulos());
  abreCom(*titulos, l.titulosProprios.texto ? QString::fromUtf8(l.titulosProprios.parametro) : QStringLiteral("SEQUENCIAL_NOTA_SAIDA"),
          seq);
  if (l.titulosPorLinha)
    imprimeTitulosPorLinha(rd, *l.titulosPorLinha, *titulos);
  else if (l.titulosCorridos)
    imprimeTitulosCorridos(rd, *titulos, l.titulosCorridos->linha, l.titulosCorridos->limite, l.titulosCorridos->passo,
                           l.titulosCorridos->ultimaLinha, l.titulosCorridos->mascara);
  else
    imprimeGrade(rd, gradeDosTitulos(l, linha), *titulos);

  // Items and what shares their area.
  QString textoItens = QString::fromUtf8(l.itensProprios.texto ? l.itensProprios.texto
                                          : l.observacaoNasLinhas ? sql::itensComObservacao()
                                          : l.itensDaLinha         ? sql::itensDaLinha()
                                                                   : sql::itens());
  // Extra columns are inserted by matching an exact fragment of the statement, line break
  // included. Without a match the text stays as it is and the column is missing from the rows.
  if (l.tipoDoItem)
    textoItens.replace(QStringLiteral("NS.CODIGO_UNIDADE_MEDIDA,\n"), QStringLiteral("NS.CODIGO_UNIDADE_MEDIDA, NS.TIPO,\n"));
  if (l.ipiDoItem)
    textoItens.replace(QStringLiteral(" P.Classificacao_Fiscal\n"),
                       QStringLiteral(" P.Classificacao_Fiscal, NS.IPI ALIQUOTA_IPI, NS.IPI_VALOR VALOR_IPI\n"));
  auto itens = nova(comMarca(textoItens, l.marca));
  abreCom(*itens, l.itensProprios.texto ? QString::fromUtf8(l.itensProprios.parametro) : QStringLiteral("SEQ_NOTA"), seq);
  int contagem = 0;
  linha = l.linhaAntesDosItens;
  CarryState carry;
  const Transporte& t = l.transporte;
  const QString& mascaraEntrada = t.mascaraEntrada.isEmpty() ? t.mascara : t.mascaraEntrada;
  const int colunaEntrada = t.colunaEntrada > 0 ? t.colunaEntrada : t.colunaTexto;
  // The carry check (VerificaTransporte): after each item and before each continuation line; a full
  // page turns when another line follows (`continua`).
  const BlocoServicos& sv = l.servicos;
  int linhaServico = sv.linha;  // the next line of the services block
  // The services block has its own cursor and can fill up before the item area. linhaServico is
  // the next line to write, so the block is full once it passes ultimaLinha.
  auto servicosCheios = [&] { return !sv.campoTipo.isEmpty() && linhaServico > sv.ultimaLinha; };
  auto verificaTransporte = [&](bool continua) {
    // A capacity of 0 or less switches carrying off; such forms are held to limiteItens further
    // down.
    if (t.capacidade <= 0)
      return;
    // With capacity 20, the page turns after 20 lines only if another line follows, so a last page
    // may be exactly full. deslocamento becomes 1 with the first brought-forward line and stays
    // so, leaving 19 lines on later pages. A full services block turns the page whatever continua
    // says.
    if ((carry.linhasPagina >= t.capacidade - carry.deslocamento && continua) || servicosCheios()) {
      carry.pendente = true;
      rd.Imp(linha + t.linhasAteSaida, t.colunaTexto, t.textoSaida + carry.total.format(t.mascara));
      imprimeTabela(rd, t.mascaras, nota);
      imprimeTabela(rd, t.numeroRodape, nota);
      rd.Novapagina();
      imprimeTabela(rd, t.cabecalho.empty() ? l.cabecalho : t.cabecalho, nota);
      linha = t.linhaAposQuebra > 0 ? t.linhaAposQuebra : l.linhaAntesDosItens;
      carry.linhasPagina = 0;
      linhaServico = sv.linhaAposQuebra;
    }
    // Stands outside the turn on purpose of the waiting case: when the total was zero at the turn,
    // the line prints at a later check, once an amount exists. It also pushes the services block
    // down by one.
    if (carry.pendente && carry.total > data::Currency()) {
      ++linha;
      rd.Imp(linha, colunaEntrada, t.textoEntrada + carry.total.format(mascaraEntrada));
      carry.deslocamento = 1;
      carry.pendente = false;
      ++linhaServico;
    }
  };
  // The four regimes exclude one another and are tried in this order: two areas, check before the
  // line, continuous form, and the ordinary area with its optional carry.
  if (l.duasAreas.produtos) {
    linha = imprimeDuasAreas(l, rd, nota, seq);
  } else if (t.antesDaLinha) {
    imprimeAreaAntesDaLinha(l, rd, nota, *itens, linha);
    linha = l.linhaObservacaoGrupo;
    auto grupo = consultaGrupo(l);
    abreCom(*grupo, QStringLiteral("sequencial_nota"), seq);
    for (grupo->first(); !grupo->eof(); grupo->next())
      imprimeFatiado(rd, l.observacaoGrupo, grupo->fieldByName(QStringLiteral("OBSERVACAO")).asString(), linha, nullptr);
  } else if (t.limite > 0) {
    contagem = imprimeAreaContinua(l, rd, nota, *itens, linha);
  } else {
    const ObservacaoDaLinha& obs = l.observacaoDaLinha;
    const bool alternativo = l.comItemAlternativo && l.comItemAlternativo(nota);
    int restantes = 0;
    // Rows are counted before printing because segue has to know whether anything follows. A row
    // whose observation exceeds the first width counts twice, and continuation lines are added as
    // they print.
    int linhasDaNota = 0;  // rows (an observation past its first piece two), plus the description lines printed so far
    for (itens->first(); !itens->eof(); itens->next()) {
      ++restantes;
      ++linhasDaNota;
      if (!obs.campo.isEmpty() && !obs.larguras.empty() && itens->fieldByName(obs.campo).asString().size() > obs.larguras.front())
        ++linhasDaNota;
    }
    // With quebraAposUltimo a long invoice can turn the page even after its last row; otherwise a
    // turn needs rows still to come.
    auto segue = [&] { return restantes > 0 || (t.quebraAposUltimo && linhasDaNota > t.capacidade); };
    data::Currency totalProdutos, totalServicos;
    // The observation under an item (aposItem): each piece a line of the item area, checked first.
    // Each piece of an observation is a line of the item area, checked before it prints.
    auto pecasDaObservacao = [&](const QString& texto) {
      int de = 0;
      for (int largura : obs.larguras) {
        // The first piece is printed even for an empty text; later widths stop as soon as the text
        // is used up.
        if (de > 0 && texto.size() <= de)
          break;
        // The check must come before the cursor moves, since a turn resets linha to the line
        // before the new page's first free one.
        verificaTransporte(true);
        ++linha;
        ++contagem;
        ++carry.linhasPagina;
        rd.ImpF(linha, obs.coluna, texto.mid(de, largura), obs.estilo);
        de += largura;
      }
    };
    auto observacaoAbaixo = [&](const Registro& item) {
      if (!obs.aposItem || item.valor(obs.campo).isNull())
        return;
      pecasDaObservacao(obs.semAcentos ? rotinas::RetiraAcentos(item.texto(obs.campo)) : item.texto(obs.campo));
    };
    for (itens->first(); !itens->eof(); itens->next()) {
      --restantes;
      if (!sv.campoTipo.isEmpty() && itens->fieldByName(sv.campoTipo).asString() != sv.tipoProduto) {
        // A service (or a line of another kind): its block, not the item area.
        const Registro item(itens);
        const data::Currency valor = moeda(item, t.coluna);
        carry.total += valor;
        // Counts as one line even when nothing is printed for the row, as with a kind that is not
        // tipoServico.
        int linhas = 1;
        if (item.texto(sv.campoTipo) == sv.tipoServico) {
          totalServicos += valor;
          const QString texto = framework::TextoEmLinha(item.texto(l.campoDescricao));
          // A text that fits larguraInteira prints whole on one line, accents kept. Otherwise it
          // is cut by the list, and each width takes a line even when the text has run out: with
          // widths 50 and 50, 70 characters print as 50 and 20 and take two lines.
          if (texto.size() <= sv.larguraInteira) {
            rd.Imp(linhaServico, sv.coluna, texto);
          } else {
            const QString limpo = rotinas::RetiraAcentos(texto);
            int de = 0;
            linhas = 0;
            for (int largura : sv.larguras) {
              rd.Imp(linhaServico + linhas, sv.coluna, limpo.mid(de, largura));
              de += largura;
              ++linhas;
            }
          }
        }
        observacaoAbaixo(item);
        linhaServico += linhas;  // every such line takes its lines, with or without an observation
        verificaTransporte(segue());
        continue;
      }
      ++linha;
      ++contagem;
      ++carry.linhasPagina;
      const Registro item(itens);
      if (!obs.campo.isEmpty() && !obs.aposItem && !item.valor(obs.campo).isNull()) {
        // The row's line stays empty; each piece is a line of its own.
        pecasDaObservacao(item.texto(obs.campo));
        verificaTransporte(restantes > 0);
        continue;
      }
      // Rows the layout regards as having no values skip the value columns, use their own
      // description width and slice count, and do not enter the carried total.
      const bool valores = !l.comValores || l.comValores(item);
      imprimeTabela(rd, alternativo ? l.itemAlternativo : l.item, item, linha);
      if (valores)
        imprimeTabela(rd, l.itemValores, item, linha);
      const QString descricao = rotinas::RetiraAcentos(item.texto(l.campoDescricao));
      // A width of 0 prints the description as a single uncut line.
      const int largura = valores ? l.larguraDescricao : l.larguraSemValores;
      const QStringList fatias = largura > 0 ? Fatias(descricao, largura, valores ? l.quantasDescricao : l.quantasSemValores)
                                             : Fatias(descricao, std::numeric_limits<int>::max(), 1);
      if (!fatias.isEmpty())
        imprime(rd, linha, l.colunaDescricao, fatias.at(0), l.estiloDescricao.value_or(printing::TTiposFonte{}),
                l.estiloDescricao.has_value());
      if (t.capacidade > 0 && valores)
        carry.total += moeda(item, t.coluna);
      if (!sv.campoTipo.isEmpty())
        totalProdutos += moeda(item, t.coluna);
      // Continuation lines ask for a turn with true because a line certainly follows. The item's
      // amount is already in the total by then, so a turn here carries it.
      for (int i = 1; i < fatias.size(); ++i) {
        ++linhasDaNota;
        verificaTransporte(true);
        ++linha;
        ++contagem;
        ++carry.linhasPagina;
        imprime(rd, linha, l.colunaDescricao, fatias.at(i), l.estiloDescricao.value_or(printing::TTiposFonte{}),
                l.estiloDescricao.has_value());
      }
      // The observation belongs under its item, so it is printed before the check that may close
      // the page.
      observacaoAbaixo(item);
      verificaTransporte(segue());
    }
    if (!sv.campoTipo.isEmpty()) {
      // Defined after the loop, when both sums are final; tables printed from here on can read
      // them, while headers and carry tables printed earlier could not.
      nota.define(QStringLiteral("TOTAL_ITENS_PRODUTOS"), totalProdutos.toVariant());
      nota.define(QStringLiteral("TOTAL_ITENS_SERVICOS"), totalServicos.toVariant());
    }
  }
  // Regimes that already printed the observations within their own area are left out, which avoids
  // printing them twice.
  if (t.limite <= 0 && !t.antesDaLinha && !l.observacoesNaAreaDeProdutos) {
    ++linha;
    imprimeFatiado(rd, l.observacaoCorpo, nota.texto(QStringLiteral("OBSERVACOES_CORPO")), linha, &contagem);
    data::Query* grupo = nullptr;
    if (l.observacaoGrupo.largura > 0 || !l.observacaoGrupo.larguras.empty()) {
      grupo = consultaGrupo(l);
      abreCom(*grupo, QStringLiteral("sequencial_nota"), seq);
    }
    // The group text follows the body observation while that ends above observacaoGrupoSegueAte,
    // and otherwise goes to its fixed line. With 48 as that limit, a cursor at 45 continues on 46,
    // while one at 48 jumps to linhaObservacaoGrupo.
    if (l.linhaObservacaoGrupo > 0)
      linha = l.observacaoGrupoSegueAte > 0 && linha < l.observacaoGrupoSegueAte ? linha + 1 : l.linhaObservacaoGrupo;
    if (grupo)
      for (grupo->first(); !grupo->eof(); grupo->next())
        imprimeFatiado(rd, l.observacaoGrupo, grupo->fieldByName(QStringLiteral("OBSERVACAO")).asString(), linha,
                       l.linhaObservacaoGrupo > 0 ? nullptr : &contagem);
    if (l.colunaFrete > 0 && contagem < l.linhaLivreAbaixoDe)
      ++linha;
    if (l.colunaFrete > 0 && temFreteCif(nota)) {
      ++contagem;
      rd.Imp(linha, l.colunaFrete, linhaFreteCif(nota));
    }
  }
  // Applies to forms with no page turning of their own. The limit itself is allowed: with
  // limiteItens 20, a count of 20 prints and 21 stops the call. executa records most invoices
  // after this point, so the stopped one is not marked there.
  if (t.capacidade <= 0 && t.limite <= 0 && !t.antesDaLinha && contagem > l.limiteItens) {
    rd.abandon();  // the stopped invoice's pages go nowhere; the committed ones print
    ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::TMsgDlgType::mtInformation,
                   ui::TMsgDlgBtn::mbOK);
    ui::Abort();
  }

  imprimeTabela(rd, l.rodape, nota);

  // Produced-by line, tax summary and additional observation (read only by the forms that print them).
  const bool comProduzido = l.produzidoLinha > 0 || l.produzidoFatiado;
  const int empresa = comProduzido ? int(nota.numero(QStringLiteral("CODIGO_EMPRESA"))) : 0;
  QString produtor = comProduzido ? nota.texto(QStringLiteral("RAZAO_SOCIAL_EMPRESA")) : QString();
  // A name listed by the layout for this company replaces the one read from the row.
  for (const auto& [codigo, nome] : l.produtores)
    if (codigo == empresa)
      produtor = nome;
  // produzidoSempre builds the line even when SIF is empty; the other way goes through
  // textoProduzidoPor, which then gives no text.
  const QString produzido =
      !comProduzido ? QString()
      : l.produzidoSempre
          ? QStringLiteral("MERCADORIA PRODUZIDA POR ") + produtor + QStringLiteral(" SIF ") + nota.texto(QStringLiteral("SIF"))
          : textoProduzidoPor(empresa, produtor, nota.texto(QStringLiteral("SIF")));
  data::Query* resumo = nullptr;
  if (!l.colunasResumo.empty()) {
    resumo = consulta(l, sql::resumo());
    abreCom(*resumo, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), seq);
  }
  // Returns the last line written, or linhaResumo itself when there is no query or no row; callers
  // compare with linhaResumo to tell the two apart. With linhaResumo 50 and three rows, the title
  // is on 50, the rows on 51 to 53, and the result is 53. colunasResumo needs five columns.
  auto imprimeResumo = [&] {
    int r = l.linhaResumo;
    if (!resumo)
      return r;
    for (resumo->first(); !resumo->eof(); resumo->next()) {
      // r equals linhaResumo only at the first row, so the title prints once and not at all for an
      // empty summary.
      if (r == l.linhaResumo && !l.tituloResumo.isEmpty())
        rd.Imp(r, l.colunaTituloResumo > 0 ? l.colunaTituloResumo : l.colunasResumo.at(0), l.tituloResumo);
      ++r;
      const Registro row(resumo);
      const auto& c = l.colunasResumo;
      rd.Imp(r, c.at(0), rotinas::AlinhaDireita(row.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO")), 7));
      rd.Imp(r, c.at(1), rotinas::AlinhaDireita(
                             row.pelaMascara(QStringLiteral("BASE_CALCULO"), QStringLiteral("#,###,##0.00")), 12));
      rd.Imp(r, c.at(2), rotinas::AlinhaEsquerda(row.texto(QStringLiteral("OBSERVACAO")), l.larguraObservacaoResumo));
      rd.Imp(r, c.at(3), rotinas::AlinhaDireita(
                             row.pelaMascara(QStringLiteral("IMPOSTO_DEBITADO"), QStringLiteral("#,###,##0.00")), 12));
      rd.Imp(r, c.at(4), row.pelaMascara(QStringLiteral("ALIQUOTA"), QStringLiteral("##0.00")));
    }
    return r;
  };
  const Fatiado& fa = l.observacaoAdicional;
  const QString adicional = fa.largura > 0 || !fa.larguras.empty() ? nota.texto(QStringLiteral("OBSERVACOES_ADICIONAIS")) : QString();
  if (l.produzidoFatiado) {
    // Wrapped produced-by block, the additional observation below it, the tax summary beside them.
    linha = l.produzidoLinha;
    if (!produzido.isEmpty())
      imprimeFatiado(rd, *l.produzidoFatiado, produzido, linha, nullptr);
    imprimeFatiado(rd, l.observacaoAdicional, adicional, linha, nullptr);
    imprimeResumo();
  } else {
    if (l.produzidoLinha > 0 && !produzido.isEmpty() && !(l.semProduzidoEmpresa15 && empresa == 15))
      rd.Imp(l.produzidoLinha, l.produzidoColuna, produzido);
    if (!l.resumoAntesDaObservacao && l.linhaObservacaoAdicional > 0) {
      // The additional observation at its fixed line first, the tax summary after it (over it where
      // the two meet).
      linha = l.linhaObservacaoAdicional;
      imprimeFatiado(rd, l.observacaoAdicional, adicional, linha, nullptr);
      imprimeResumo();
    } else {
      linha = imprimeResumo();
      // With linhaResumo 50 and no other line set, three rows put the observation on 54; no rows
      // put it on 50 if the summary has a title and on 51 if not. A fixed linhaObservacaoAdicional
      // overrides all of these.
      if (l.linhaAposResumo > 0 && linha != l.linhaResumo)
        linha = l.linhaAposResumo;
      else if (l.tituloResumo.isEmpty() || linha != l.linhaResumo)
        ++linha;
      if (l.linhaObservacaoAdicional > 0)
        linha = l.linhaObservacaoAdicional;
      imprimeFatiado(rd, l.observacaoAdicional, adicional, linha, nullptr);
    }
  }

  if (!l.classificacoes.empty() || !l.colunasClassificacoes.empty()) {
    auto classificacoes = consulta(l, sql::classificacoes());
    abreCom(*classificacoes, QStringLiteral("SEQ_NOTA"), seq);
    QStringList entradas;
    for (classificacoes->first(); !classificacoes->eof(); classificacoes->next())
      entradas << classificacoes->fieldByName(QStringLiteral("Codigo_Classificacao")).asString() + u'-' +
                      classificacoes->fieldByName(QStringLiteral("Classificacao_Fiscal")).asString();
    // Column positions for a running list take precedence over the fixed list of places.
    if (l.colunasClassificacoes.empty())
      imprimeLista(rd, l.classificacoes, entradas);
    else
      imprimeListaCorrida(rd, l.linhaClassificacoes, l.colunasClassificacoes, entradas);
  }
  imprimeTabela(rd, l.canhoto, nota);
  // Runs last, so it can print over or around everything above. The items query is handed over
  // open, with its cursor wherever the item area left it.
  if (l.secaoPropria) {
    ContextoAvulsa c{rd, l, nota, *itens};
    l.secaoPropria(c);
  }
}

}  // namespace

namespace {

bool confirmado() {
  return framework::PrintDialogDaTela(framework::F_Nota_Avulsa_Corrente.get()).Execute();
}

// controla_formulario compared with 0 by value: a null (or a missing row) is not 0.
bool semControleDeFormulario() {
  const QVariant v = framework::RetornaConfig(QStringLiteral("controla_formulario"));
  bool ok = false;
  // ok stays false for a null and for a text that is not a number, so both give false; a stored
  // "0" gives true.
  const double d = v.isNull() ? 1 : v.toDouble(&ok);
  return ok && d == 0;
}

// The next number of the invoice's company, drawn under the lock inside the invoice's transaction.
double sorteiaNumero(const LayoutAvulsa& l, const Registro& nota, TransacaoDoDocumento& transacao) {
  // The transaction has to start before the lock is taken, because the lock must hold until the
  // drawn number is committed or given up; otherwise another station could read the same next
  // number.
  transacao.inicia();
  nova(QString::fromUtf8(sql::travaSequencia()))->execSql();
  const QString marca = l.numeracao.marca.isEmpty() ? QString() : l.numeracao.marca + u' ';
  auto proxima = nova(QString::fromUtf8(sql::proximaNota()).arg(marca));
  const QVariant empresa = nota.valor(QStringLiteral("CODIGO_EMPRESA"));
  abreCom(*proxima, QStringLiteral("empresa"), empresa.toDouble());
  const QVariant n = proxima->fieldByName(QStringLiteral("proxima_nota")).value();
  // The error leaves through executa, which abandons the open job, so no page goes out with a
  // missing number.
  if (n.isNull())
    throw ui::Error(QStringLiteral("Não existe sequência de notas de saída para a empresa %1.").arg(empresa.toString()));
  const double numero = n.toDouble();
  return l.numeracao.pulaSeisZeros ? RegraSeisDigitos(numero) : numero;
}

// Optional settings change the printer only when the layout gives them, and geometriaDoHost keeps
// the size and font the host chose. The job is opened last, once the settings are in place.
void ajustaPagina(const LayoutAvulsa& l, TRDprint& rd) {
  if (!l.geometriaDoHost) {
    rd.TamanhoQteLinhas = l.linhas;
    rd.TamanhoQteColunas = l.colunas;
    if (l.lpp)
      rd.TamanhoQteLPP = *l.lpp;
    rd.FonteTamanhoPadrao = l.fonte;
  }
  if (l.preview)
    rd.OpcoesPreview.Preview = *l.preview;
  if (l.gerenciador)
    rd.UsaGerenciadorImpr = *l.gerenciador;
  rd.title = QString::fromUtf8(l.procedimento);
  rd.Abrir();
}

}  // namespace

void executa(const LayoutAvulsa& l, ui::TComponent* owner, TRDprint* impressora) {
  TRDprint& rd = *impressora;
  // Must exist before the first call of nova or consulta.
  ConsultasDaChamada consultas;
  // The form's vertical offset for this call; the host's printer gets its own back on every path.
  struct Deslocamento {
    TRDprint& rd;
    int anterior;
    ~Deslocamento() { rd.lineOffset = anterior; }
  } deslocamento{rd, rd.lineOffset};
  rd.lineOffset = l.deslocamentoVertical;
  if (l.confirmacao == LayoutAvulsa::Confirmacao::Primeiro && !confirmado())
    return;
  // The company is taken from the selection, and a null one leaves this layout in charge. After a
  // redirect the other layout has printed everything, and Abort ends this call so that nothing
  // prints twice.
  if (!l.redirecoes.empty()) {
    auto q = framework::novaQuery(QString::fromUtf8(sql::empresaDaSelecao()));
    q->open();
    const QVariant maior = q->fieldByName(QStringLiteral("codigo_empresa")).value();
    if (!maior.isNull())
      for (const auto& [empresa, layout] : l.redirecoes)
        if (maior.toInt() == empresa) {
          layout(owner, impressora);
          ui::Abort();
        }
  }

  // The three values go in by a single arg call, so a percent sign inside one of them is not taken
  // for another placeholder. Quotes in the carrier text are doubled to keep it one SQL literal:
  // D'OESTE becomes 'D''OESTE'.
  QString texto = QString::fromUtf8(sql::cabecalho())
                      .arg(l.nomeSubstituicaoImposto ? QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO")
                                                     : QStringLiteral("VALOR_ICMS_SUBSTITUICAO"),
                           u'\'' + QString(l.semTransportadora).replace(u'\'', QStringLiteral("''")) + u'\'',
                           l.baseZeroSemImposto ? QStringLiteral("DECODE(ZORDA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0, 0, "
                                                                 "ZORDA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA))")
                                                : QStringLiteral("ZORDA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)"));
  // A layout's own statement replaces the text built above, but the edits below still apply to it.
  if (l.cabecalhoProprio.texto)
    texto = QString::fromUtf8(l.cabecalhoProprio.texto);
  if (!l.colunasOmitidas.isEmpty()) {
    QStringList linhas = texto.split(u'\n');
    for (const QString& coluna : l.colunasOmitidas) {
      // The blank before the name makes it match a whole alias: for SIF, a line ending in " SIF,"
      // goes, while "EMPRESA.SIF," or " X_SIF," stays. The whole line is removed, with any other
      // column on it.
      const QString fim = u' ' + coluna + u',';
      linhas.removeIf([&](const QString& t) { return t.trimmed().endsWith(fim); });
    }
    texto = linhas.join(u'\n');
  }
  // These replacements come before the anchored edits below, which search the text as it stands
  // after them.
  for (const auto& [de, para] : l.trocasNoCabecalho)
    texto.replace(de, para);
  if (l.regimeRicms)
    texto.replace(QStringLiteral(" CLIENTE.PONTO_REFERENCIA,\n"),
                  QStringLiteral(" CLIENTE.PONTO_REFERENCIA, CLIENTE.REGIME_RICMS_DECRETO_49113,\n"));
  // Column, table and join condition go together; dropping only the condition would pair each
  // invoice with every company.
  if (l.semEmpresa) {
    texto.remove(QStringLiteral("       EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMPRESA.SIF,\n"));
    texto.remove(QStringLiteral(", ZORDA_FIS.EMPRESA EMPRESA"));
    texto.remove(QStringLiteral("   AND NOTA_SAIDA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA\n"));
  }
  // Column, table and join are added together, and the outer join (+) keeps invoices whose carrier
  // has no matching entity.
  if (l.tipoPessoaTransportadora) {
    texto.replace(QStringLiteral("       NOTA_SAIDA.PLACA_VEICULO,\n"),
                  QStringLiteral("       NOTA_SAIDA.PLACA_VEICULO, ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP,\n"));
    texto.replace(QStringLiteral("ZORDA_VEN.TRANSPORTADORA TRANSPORTADORA,"),
                  QStringLiteral("ZORDA_VEN.TRANSPORTADORA TRANSPORTADORA, ZORDA_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA,"));
    texto.replace(QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO ="),
                  QStringLiteral("   AND TRANSPORTADORA.ID_ENTIDADE = ENTIDADE_TRANSPORTADORA.ID_ENTIDADE (+)\n"
                                 "   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO ="));
  }
  if (l.abreAntesDoCabecalho)
    ajustaPagina(l, rd);  // these forms open the job first, the header query after it
  std::unique_ptr<data::Query> cab;
  try {
    cab = framework::novaQuery(comMarca(texto, l.marca));
    if (l.parametrosCabecalho)
      l.parametrosCabecalho(*cab);
    cab->open();
  } catch (...) {
    // The job is already open here when the layout opens it before the query, so a failing query
    // has to drop it.
    if (rd.isOpen())
      rd.abandon();
    throw;
  }
  if (l.confirmacao == LayoutAvulsa::Confirmacao::DepoisDoCabecalho && !confirmado())
    return;

  if (!l.abreAntesDoCabecalho)
    ajustaPagina(l, rd);
  if (l.setup && !rd.Setup())
    ui::Abort();  // a refused set-up dropped the job: nothing printed, nothing marked
  try {
    // Prepared once and run again for each invoice with new parameters.
    auto bloco = nova(l.numeracao.sorteada ? QString::fromUtf8(sql::posImpressaoSorteada()) : blocoPosImpressao(l));
    bool primeira = true;
    for (cab->first(); !cab->eof(); cab->next()) {
      if (!primeira)
        rd.Novapagina();
      primeira = false;
      Registro nota(cab.get());
      // (a form with a mark of its own may read no SITUACAO)
      const bool impressa = (!l.marcaImpressa || l.numeracao.sorteada) &&
                            nota.texto(QStringLiteral("SITUACAO")) == QLatin1String("I");
      TransacaoDoDocumento transacao(cab->connection());
      double numero = cab->fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat();
      // A reprint keeps its number. Otherwise a number is drawn if the layout insists or if form
      // control is set to 0.
      const bool sorteia = l.numeracao.sorteada && !impressa && (l.numeracao.sempre || semControleDeFormulario());
      // Drawn before printing because the number appears on the page.
      if (sorteia)
        numero = sorteiaNumero(l, nota, transacao);
      if (sorteia && l.numeracao.gravaAntes) {
        QString texto = QString::fromUtf8(sql::gravaSorteadaComUf());
        if (!l.numeracao.marca.isEmpty())  // the program's tag in each of the block's statements
          texto.replace(QStringLiteral("UPDATE "), QStringLiteral("UPDATE ") + l.numeracao.marca + u' ');
        auto grava = nova(texto);
        grava->paramByName(QStringLiteral("nota")).setValue(numero);
        grava->paramByName(QStringLiteral("empresa")).setValue(nota.numero(QStringLiteral("CODIGO_EMPRESA")));
        grava->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota.numero(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
        grava->paramByName(QStringLiteral("UF")).setAsString(nota.texto(QStringLiteral("UF_CLIENTE")));
        grava->execSql();
      }
      // Computed values are put on the row under names of their own, where the layout's tables can
      // read them like columns.
      nota.define(QStringLiteral("NUMERO"), numero);
      nota.define(QStringLiteral("NUMERO_TEXTO"), printing::formatNumber(numero, QStringLiteral("000000")));
      nota.define(QStringLiteral("CNPJ_CPF_CLIENTE"),
                  DocumentoDoCliente(nota.texto(QStringLiteral("CGC_CLIENTE")), nota.texto(QStringLiteral("TIPO_PESSOA"))));
      nota.define(QStringLiteral("INSCRICAO_CLIENTE"), nota.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("E")
                                                          ? QStringLiteral("ISENTO")
                                                          : nota.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")));
      // Only type "2" shows its freight here; the others print 0,00, and type "1" has the separate
      // CIF line in forms that provide a column for it.
      nota.define(QStringLiteral("FRETE_IMPRESSO"),
                  nota.texto(QStringLiteral("TIPO_FRETE")) == QLatin1String("2")
                      ? nota.pelaMascara(QStringLiteral("FRETE"), QStringLiteral("###,###,##0.00"))
                      : QStringLiteral("0,00"));
      // Called after the defaults above, so a layout can build on them or replace them.
      if (l.preparaNota)
        l.preparaNota(nota);
      if (l.botaoImprimir == LayoutAvulsa::BotaoImprimir::InativoNoPreview)
        rd.OpcoesPreview.BotaoImprimir = rd.OpcoesPreview.Preview ? printing::TStatBut::Inativo : printing::TStatBut::Ativo;
      else if (l.botaoImprimir == LayoutAvulsa::BotaoImprimir::Ativo)
        rd.OpcoesPreview.BotaoImprimir = printing::TStatBut::Ativo;
      // Printing comes before the confirmations below, so an invoice stopped by its item limit
      // does not reach them.
      imprimeNota(l, rd, *cab, nota);
      if (l.numeracao.gravaAntes) {
        if (sorteia) {
          transacao.confirma();  // the number recorded before the page, committed with it laid out
        } else if (l.numeracao.marcaSemSorteio && !impressa) {
          // No number was drawn, so the invoice is only marked as printed, in a transaction of its
          // own.
          transacao.inicia();
          auto marca = nova(QStringLiteral("BEGIN\n  UPDATE ") + (l.marca.isEmpty() ? QString() : l.marca + u' ') +
                            QStringLiteral("ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = "
                                           ":sequencial_nota_saida;\nEND;"));
          marca->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota.numero(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
          marca->execSql();
          transacao.confirma();
        }
      } else if (l.marcaImpressa) {
        // A layout with its own marking takes over the recording completely; the shared block does
        // not run for it.
        l.marcaImpressa(nota);
      } else if (!impressa && !(l.gravaSoSemPreview && rd.OpcoesPreview.Preview)) {
        if (l.numeracao.sorteada)
          transacao.inicia();  // the record commits as one, with the number it drew
        bloco->close();
        bloco->paramByName(QStringLiteral("nota")).setValue(numero);
        bloco->paramByName(QStringLiteral("empresa")).setValue(nota.numero(QStringLiteral("CODIGO_EMPRESA")));
        bloco->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota.numero(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
        bloco->execSql();
        transacao.confirma();
      }
      // Also reached after confirma, when the record is already committed. It matters when a
      // number was drawn but not recorded, as in a preview: the draw is given up with the lock.
      transacao.desfaz();  // nothing recorded (a reprint): the lock, if any, goes
      // Comes after the record, so a statement that fails leaves this invoice's pages to be
      // abandoned below, while those of earlier invoices stay released.
      rd.commitDocument();
    }
    if (l.zeraTag)
      rd.Tag = 0;
    rd.Fechar();
  } catch (...) {
    if (rd.isOpen())
      rd.abandon();
    throw;
  }
}

}  // namespace zorda::layouts::avulsa
