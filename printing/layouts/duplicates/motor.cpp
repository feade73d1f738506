/*
 * Runs a duplicate layout from request to marking: executa resolves the list form, asks the
 * special-conditions question if the member wants it, and hands over to the text-file or the
 * printer path. Both paths take their rows from seleciona, which opens one of the list's queries
 * and may switch to the fallback statement. Each row is wrapped in a Registro, where computed
 * values such as FATIA1 to FATIA3 are defined by name before the recipes or cells read them. The
 * queries, the file object and the slices of the amount in words live on the list form, so a run
 * overwrites what the previous one left there.
 */
#include "printing/layouts/duplicates/motor.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "framework/rotinas/ErroRotina.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/net/charset.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/printerports.h"
#include "platform/printing/printerror.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"

#include <QFileInfo>

namespace zorda::layouts::duplicatas {

namespace {

// ESC SI stands on the first line of each form, ESC DC2 once at the end of the file. Both are
// plain control bytes, which Windows-1252 encodes as themselves.
const QString kEscSi = QStringLiteral("\x1b\x0f");
const QString kEscDc2 = QStringLiteral("\x1b\x12");
const QString kFimDeLinha = QStringLiteral("\r\n");

// The first line begins with "and", so the statement it is added to must end inside its WHERE
// clause, name the invoice table nf and have no ORDER BY of its own.
const char* const kLinhasSelecao[] = {"and nf.sequencial_nota_saida in ( SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0) ",
                                      "order by nf.nota_saida"};

// The statement text with the selection's two lines.
void defineComSelecao(data::Query& q, const QString& texto) {
  // The text is replaced as a whole on each request; adding to what is already there would pile up
  // a second "and" line and a second ORDER BY.
  q.close();
  q.sql().clear();
  q.sql().setText(texto);
  for (const char* linha : kLinhasSelecao)
    q.sql().add(QString::fromLatin1(linha));
}

// The digits of the text read as a whole number, written with `largura` digits (more when longer).
QString digitosComoNumero(const QString& texto, int largura) {
  // With width 14, "12.345.678/0001-95" gives 12345678000195. With width 11, "00012345678901"
  // first loses its zeros and gives 12345678901, so a number stored with extra zeros still fits
  // its mask.
  QString d = rotinas::SoNumeros(texto);
  if (d.isEmpty())
    rotinas::erroConversaoInteiro(d);
  // The last digit is kept even when it is a zero, so "000" becomes "0" and is then filled up to
  // the width.
  while (d.size() > 1 && d.startsWith(u'0'))
    d.remove(0, 1);
  return d.size() >= largura ? d : QString(largura - d.size(), u'0') + d;
}

// A null column gives an invalid date, which callers test with isValid. For a timestamp only the
// day is kept, so that issue and due dates can be compared.
QDate dataDoCampo(const Registro& r, const QString& campo) {
  const QVariant v = r.valor(campo);
  if (!v.isValid() || v.isNull())
    return {};
  if (v.typeId() == QMetaType::QDate)
    return v.toDate();
  return v.toDateTime().date();
}

// The form lines of one row of a text-file member.
QString formularioTexto(const Membro& m, const Registro& r) {
  // All lines exist from the start and the recipes only fill some of them, so a line without a
  // recipe still takes its place and every form has the same height. linhasPorFormulario must be
  // at least 1 for the ESC SI line.
  QStringList linhas(m.linhasPorFormulario, QString());
  linhas[0] = kEscSi;
  for (const LinhaTexto& l : m.linhas) {
    if (l.linha < 2 || l.linha > m.linhasPorFormulario)
      continue;
    QString texto;
    for (const Peca& p : l.pecas) {
      // Within a piece the blanks come first, then the fixed text, then the field. A value longer
      // than planned moves everything after it on the line to the right.
      texto += QString(p.brancos, u' ');
      texto += p.fixo;
      if (p.campo.isEmpty())
        continue;
      QString valor;
      switch (p.formato) {
        case Formato::Texto: valor = r.texto(p.campo); break;
        case Formato::Aparado: valor = r.texto(p.campo).trimmed(); break;
        case Formato::Data: {
          const QDate d = dataDoCampo(r, p.campo);
          // In this mask the lower-case mm is the month, whereas the Qt toString calls of the
          // printer forms need MM. An invalid date adds nothing, not even blanks.
          valor = d.isValid() ? printing::formatDateTime(QDateTime(d, QTime()), QStringLiteral("dd/mm/yyyy")) : QString();
          break;
        }
        case Formato::Nota: valor = r.pelaMascara(p.campo, QStringLiteral("000000")); break;
        case Formato::Valor: valor = r.pelaMascara(p.campo, QStringLiteral("###,###,##0.00")); break;
      }
      // Blanks around the stored value are dropped before padding; otherwise they would use up
      // part of the width.
      if (p.preencheDireita > 0)
        valor = PreencheDireita(valor.trimmed(), p.preencheDireita);
      texto += valor;
    }
    linhas[l.linha - 1] = texto;
  }
  // The join puts line ends only between lines; the extra one closes the last line, so the next
  // form starts on a line of its own.
  return linhas.join(kFimDeLinha) + kFimDeLinha;
}

// The row's title key; null for rows that stand for no title (the fallback's invoices).
QVariant chaveDoTitulo(const data::DataSet& q) {
  // The column may be missing altogether in the fallback's rows, hence the lookup. Callers test
  // isValid, so a null key is turned into an invalid value here.
  const data::Field* f = q.findField(QStringLiteral("sequencial_titulo_receber"));
  return f && !f->isNull() ? f->value() : QVariant();
}

// Selection forms: the base statement over key 0, the member's own statement or a designed query;
// then the fallback on an empty selection.
data::Query& seleciona(const Membro& m, TF_Nota_Faturada& f) {
  // The query returned belongs to the list and is already open. It may be empty, in which case the
  // callers' loops simply do not run.
  data::Query* q = &f.Q_Impressao_Duplicata;
  switch (m.selecao) {
    case Selecao::Base: defineComSelecao(*q, f.sql_impressao_duplicata); break;
    case Selecao::Propria:
      q->close();
      // No selection lines are added here: sqlProprio has to carry its own restriction and order.
      q->sql().clear();
      q->sql().setText(m.sqlProprio);
      break;
    case Selecao::Desenho:
      if (!m.consulta)
        throw ui::Error(QStringLiteral("%1: consulta de duplicatas não informada.").arg(QLatin1String(m.exportacao)));
      q = &(f.*m.consulta);
      // Closed before the common open below, so that the statement runs again over the current
      // selection.
      q->close();
      break;
  }
  q->open();
  if (!m.recurso || !q->isEmpty())
    return *q;

  f.Q_VerificaZudozira.close();
  // The load is that of the invoice the list stands on; with the list closed or empty the
  // parameter is null.
  f.Q_VerificaZudozira.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
      .setValue(f.Q_Nota_Fiscal.isActive() && !f.Q_Nota_Fiscal.isEmpty()
                    ? f.Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).value()
                    : QVariant());
  f.Q_VerificaZudozira.open();
  if (f.Q_VerificaZudozira.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() > 0) {
    const QString texto = f.Q_DuplicataSemTitulo.sql().text();
    // Stored before the two selection lines are added, because a later Selecao::Base request adds
    // them itself.
    if (m.recursoGuardaSql)
      f.sql_impressao_duplicata = texto;
    // A designed query keeps its statement for the next request: the fallback runs in the list's
    // general duplicate query.
    if (m.selecao == Selecao::Desenho)
      q = &f.Q_Impressao_Duplicata;
    defineComSelecao(*q, texto);
    q->open();
  }
  return *q;
}

void executaArquivo(const Membro& m, TF_Nota_Faturada& f) {
  // The member's name only, inside the process's private folder: never a shared or given path.
  const QString nome = QFileInfo(QString(m.arquivo).replace(u'\\', u'/')).fileName();
  // The file object is shared through the list form, and Qt does not give a new name to a file
  // that is still open.
  if (f.F.isOpen())
    f.F.close();
  f.F.setFileName(framework::PastaTemporariaPrivada() + nome);

  data::Query& q = seleciona(m, f);
  QString texto;
  QVariantList titulos;
  for (q.first(); !q.eof(); q.next()) {
    Registro r(&q);
    // The slices have to be defined before the form is composed, because the fatia pieces look
    // them up by name in the row.
    const QStringList fatias = ExtensoArquivo(f, r.numero(QStringLiteral("valor")));
    for (int i = 0; i < 3; ++i)
      r.define(QStringLiteral("FATIA%1").arg(i + 1), fatias.at(i));
    texto += formularioTexto(m, r);
    if (m.marca) {
      const QVariant chave = chaveDoTitulo(q);
      if (chave.isValid())
        titulos << chave;
    }
  }
  // Added after the loop, so the trailer follows the last form once; with an empty selection it is
  // all that is written and sent.
  texto += kEscDc2 + kFimDeLinha;

  // Encoded once, so the file and the port receive the same bytes.
  const QByteArray bytes = net::encodeText(texto, net::Charset::Windows1252);
  if (!f.F.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.F.write(bytes) != bytes.size()) {
    // The error text is taken before closing, since closing the device resets it. A write shorter
    // than the text counts as a failure too, and then nothing is sent or marked.
    const QString erro = f.F.errorString();
    f.F.close();
    throw printing::PrintError(QStringLiteral("Erro de entrada/saída ao gravar ") + f.F.fileName() + QStringLiteral(": ") + erro);
  }
  f.F.close();
  printing::PrinterPorts::send(QString::fromLatin1(kPortaDuplicata), bytes);
  // The forms have left: only now are their titles printed.
  for (const QVariant& chave : titulos)
    MarcaImpressa(chave);
}

void executaImpressora(const Membro& m, TF_Nota_Faturada& f) {
  data::Query& q = seleciona(m, f);
  printing::TRDprint& rd = f.RDPrintDup;
  for (q.first(); !q.eof(); q.next()) {
    // A new Registro per row, so no value defined for one title can show up on the next.
    Execucao e{f, m, Registro(&q)};
    e.registro.define(QStringLiteral("CONDESPECIAIS"), f.CondEspeciais);
    if (m.antesDoJob)
      m.antesDoJob(e);
    // Asked after antesDoJob, since a member's function may read what that hook has just defined,
    // as Tavrelli's does.
    const double valor = m.valorPorExtenso ? m.valorPorExtenso(e.registro) : e.registro.numero(QStringLiteral("valor"));
    const QStringList fatias = ExtensoImpressora(f, valor);
    for (int i = 0; i < 3; ++i)
      e.registro.define(QStringLiteral("FATIA%1").arg(i + 1), fatias.at(i));

    rd.Abrir();
    if (m.setup == SetupDuplicata::AposAbrir)
      rd.Setup();  // the answer is ignored; a cancelled job refuses what comes after
    imprimeTabela(rd, m.campos, e.registro);
    // The blocks go into the same job as the fields, so they have to be placed before Fechar.
    if (m.blocos)
      m.blocos(e);
    // Only an AposCampos dialog can make this false; the answer of a dialog shown right after
    // opening does not reach it.
    const bool confirmado = m.setup == SetupDuplicata::AposCampos ? rd.Setup() : true;
    rd.Fechar();  // a job dropped by the cancelled set-up prints nothing
    if (confirmado && m.marca) {
      const QVariant chave = chaveDoTitulo(q);
      if (chave.isValid())
        MarcaImpressa(chave);
    }
  }
}

}  // namespace

Peca brancos(int n) {
  Peca p;
  p.brancos = n;
  return p;
}

Peca fixo(const QString& texto) {
  Peca p;
  p.fixo = texto;
  return p;
}

Peca campo(const QString& nome, Formato formato) {
  Peca p;
  p.campo = nome;
  p.formato = formato;
  return p;
}

Peca preencheDireita(const QString& nome, int largura) {
  // The width is applied later, in formularioTexto, to the formatted and trimmed value.
  Peca p = campo(nome, Formato::Texto);
  p.preencheDireita = largura;
  return p;
}

Peca fatia(int n) { return campo(QStringLiteral("FATIA%1").arg(n)); }

Celula celula(int linha, int coluna, const QString& campo, printing::TTiposFonte estilo) {
  Celula x;
  x.linha = linha;
  x.coluna = coluna;
  x.campo = campo;
  x.estilo = estilo;
  // An empty style set means the cell has no type of its own. calculada goes through here too, so
  // the rule sits in one place.
  x.comEstilo = estilo.toInt() != 0;
  return x;
}

Celula calculada(int linha, int coluna, std::function<QString(const Registro&)> texto, printing::TTiposFonte estilo) {
  Celula x = celula(linha, coluna, QString(), estilo);
  x.calcula = std::move(texto);
  return x;
}

QDate DataDaLinha(const Registro& r, const QString& campo) { return dataDoCampo(r, campo); }

QString FormataCNPJDuplicata(const QString& texto) {
  // 12345678000195 is cut into 12, 345, 678, 0001 and 95. The cuts rely on at least 14 digits,
  // which digitosComoNumero provides.
  const QString d = digitosComoNumero(texto, 14);
  return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

QString FormataCPFDuplicata(const QString& texto) {
  const QString d = digitosComoNumero(texto, 11);
  return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
}

QString PreencheDireita(const QString& texto, int largura) {
  return texto.size() >= largura ? texto.left(largura) : texto + QString(largura - texto.size(), u' ');
}

QString CnpjCpfDuplicata(const QString& cgc, const QString& tipoPessoa) {
  return tipoPessoa == u"J" ? FormataCNPJDuplicata(cgc) : FormataCPFDuplicata(cgc);
}

// Accented letters and the cedilla are outside a to z and stay as they are, unlike in
// ExtensoImpressora, which removes accents first.
QString MaiusculasAZ(const QString& texto) {
  QString out = texto;
  for (QChar& c : out)
    if (c >= u'a' && c <= u'z')
      c = QChar(c.unicode() - u'a' + u'A');
  return out;
}

QString DataPorExtenso(const QDate& data) {
  if (!data.isValid())
    return QString();
  // The day is filled to two digits and the year to four, so the 4th prints as "04".
  return QStringLiteral("%1 DE %2 DE %3")
      .arg(data.day(), 2, 10, QLatin1Char('0'))
      .arg(MaiusculasAZ(rotinas::NomeMes(data.month())))
      .arg(data.year(), 4, 10, QLatin1Char('0'));
}

QString VencimentoOuApresentacao(const QDate& vencimento, const QDate& emissao) {
  // The validity test is needed because two invalid QDates compare equal; without it a row with
  // neither date would print "C/Apresen.".
  if (vencimento.isValid() && vencimento == emissao)
    return QStringLiteral("C/Apresen.");
  return vencimento.isValid() ? vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QStringList ExtensoArquivo(TF_Nota_Faturada& f, double valor) {
  f.Extenso1.Value = valor;
  f.extenso = f.Extenso1.Text();
  // The cuts are at 90, 180 and 270 characters. Short texts leave the later slices empty, but the
  // list always has three entries, as the callers index it; words beyond 270 characters are not
  // printed.
  f.texto1 = f.extenso.mid(0, 90);
  f.texto2 = f.extenso.mid(90, 90);
  f.texto3 = f.extenso.mid(180, 90);
  return {MaiusculasAZ(f.texto1), MaiusculasAZ(f.texto2), MaiusculasAZ(f.texto3)};
}

QStringList ExtensoImpressora(TF_Nota_Faturada& f, double valor) {
  f.Extenso1.Value = valor;
  // Three slices of 43 take 129 characters, fewer than the 135 asterisks, so all three are full
  // whatever the length of the words. "CEM REAIS" fills slice 1 with 9 letters, a blank and 33
  // asterisks; slices 2 and 3 are asterisks only.
  f.extenso = (f.Extenso1.Text() + u' ' + QString(135, u'*')).trimmed();
  f.texto1 = f.extenso.mid(0, 43);
  f.texto2 = f.extenso.mid(43, 43);
  f.texto3 = f.extenso.mid(86, 43);
  return {rotinas::RetiraAcentos(f.texto1).toUpper(), rotinas::RetiraAcentos(f.texto2).toUpper(),
          rotinas::RetiraAcentos(f.texto3).toUpper()};
}

void PerguntaCondicoesEspeciais(TF_Nota_Faturada& f) {
  if (f.VerificouCondEspeciais)
    return;
  const QString resposta = ui::InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%"));
  // A blank answer clears the text, so no condition from an earlier request stays on the form; any
  // other answer goes into the sentence as typed.
  if (resposta.trimmed().isEmpty())
    f.CondEspeciais.clear();
  else
    f.CondEspeciais = QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %1 AO MES").arg(resposta);
  // Set after a blank answer too. Nothing here sets it back, so the question returns only when the
  // list's flag is made false again.
  f.VerificouCondEspeciais = true;
}

void MarcaImpressa(const QVariant& sequencialTituloReceber) {
  // The test for 'G' is part of the statement, so marking a title twice, or one in another state,
  // updates no row and is no error.
  auto q = framework::novaQuery(QStringLiteral("UPDATE zorda_fin.titulo_receber tr                                 \n"
                                               "   SET tr.situacao_duplicata = 'I'                                 \n"
                                               " WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber \n"
                                               "   AND tr.situacao_duplicata = 'G'                                 "));
  q->paramByName(QStringLiteral("p_sequencial_titulo_receber")).setValue(sequencialTituloReceber);
  q->execSql();
}

void executa(const Membro& m, FormaLista* F_Nota_Faturada) {
  TF_Nota_Faturada* f = F_Nota_Faturada ? F_Nota_Faturada->get() : nullptr;
  // Checked before the question and the queries, so a request without a list has no effect beyond
  // the error.
  if (!f)
    throw ui::Error(QStringLiteral("%1: a lista de notas faturadas não está criada.").arg(QLatin1String(m.exportacao)));
  // Asked before the rows are known, so the question also appears when the selection turns out to
  // be empty.
  if (m.condicoesEspeciais)
    PerguntaCondicoesEspeciais(*f);
  if (m.caminho == Caminho::ArquivoTexto)
    executaArquivo(m, *f);
  else
    executaImpressora(m, *f);
}

}  // namespace zorda::layouts::duplicatas
