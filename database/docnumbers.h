#pragma once
// Brazilian document numbers: CNPJ (companies, 14 digits) and CPF (people, 11 digits) with their two
// modulo-11 check digits.

#include <QString>

namespace zorda::database {

QString onlyDigits(const QString& text);
// True when the digits of text (punctuation ignored) are a CNPJ/CPF whose check digits are right.
bool isValidCnpj(const QString& text);
bool isValidCpf(const QString& text);
// "12.345.678/0001-95" and "318.274.659-64"; text that is not 14 (11) digits comes back unchanged.
QString formatCnpj(const QString& text);
QString formatCpf(const QString& text);

}  // namespace zorda::database
