#include "framework/rotinas/ChaveAcesso.h"

#include "framework/rotinas/Rotinas.h"

namespace zorda::rotinas {

namespace {

bool soDigitos(const QString& s) {
  if (s.isEmpty())
    return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9')
      return false;
  return true;
}

// The digits of a number in a fixed width; empty when it is negative or does not fit.
QString largura(qint64 n, int digitos) {
  const QString t = QString::number(n);
  if (n < 0 || t.size() > digitos)
    return QString();
  return t.rightJustified(digitos, u'0');
}

QString largura(const QString& digitos, int tamanho) {
  if (!soDigitos(digitos) || digitos.size() > tamanho)
    return QString();
  return digitos.rightJustified(tamanho, u'0');
}

}  // namespace

QChar DigitoChaveAcesso(const QString& chave43) { return CalculaModulo11(chave43, 9, false).at(0); }

QString MontaChaveAcesso(const CamposChaveAcesso& c) {
  const QString cUF = c.cUF.size() == 2 && soDigitos(c.cUF) ? c.cUF : QString();
  const QString partes[] = {cUF,
                            c.emissao.isValid() ? c.emissao.toString(QStringLiteral("yyMM")) : QString(),
                            largura(c.cnpj, 14),
                            largura(c.modelo, 2),
                            largura(c.serie, 3),
                            largura(c.numero, 9),
                            c.tpEmis >= 1 && c.tpEmis <= 9 ? QString::number(c.tpEmis) : QString(),
                            largura(c.codigo, 8)};
  QString base;
  for (const QString& p : partes) {
    if (p.isEmpty())
      return QString();
    base += p;
  }
  return base + DigitoChaveAcesso(base);
}

bool ChaveAcessoValida(const QString& chave) {
  return chave.size() == 44 && soDigitos(chave) && DigitoChaveAcesso(chave.left(43)) == chave.at(43);
}

QString ChaveNaFormaEmissao(const QString& chave, int tpEmis) {
  if (tpEmis < 1 || tpEmis > 9 || !ChaveAcessoValida(chave) || chave.at(34) < u'1')
    return QString();
  QString base = chave.left(43);
  base[34] = QChar(u'0' + tpEmis);
  return base + DigitoChaveAcesso(base);
}

PartesChaveAcesso PartesChave(const QString& chave) {
  if (chave.size() != 44)
    return {};
  return {chave.mid(0, 2),  chave.mid(2, 4),  chave.mid(6, 14), chave.mid(20, 2), chave.mid(22, 3),
          chave.mid(25, 9), chave.mid(34, 1), chave.mid(35, 8), chave.mid(43, 1)};
}

}  // namespace zorda::rotinas
