// Date masks in English and Portuguese, TO_DATE leniency and errors, date arithmetic and functions.
// The session's SYSDATE is pinned at 2026-03-15 10:20:30.123456 (a Sunday).

#include "sql_helper.h"

#include <QDateTime>
#include <ctime>

using namespace ora;
using namespace ora::test;

using Dates = SqlFunctions;

TEST_F(Dates, ToCharMasks) {
  // 2026-03-05 was a Thursday.
  check({
      {"ora_to_char_date('2026-03-05 14:07:09', 'DD/MM/YYYY HH24:MI:SS')", "05/03/2026 14:07:09"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'dd/MM/yyyy hh24:mi:ss')", "05/03/2026 14:07:09"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'HH:MI AM')", "02:07 PM"},
      {"ora_to_char_date('2026-03-05 00:07:09', 'HH12:MI a.m.')", "12:07 a.m."},
      {"ora_to_char_date('2026-03-05 14:07:09', 'YY Y YYY RR RRRR')", "26 6 026 26 2026"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'Q DDD D WW W IW')", "1 064 5 10 1 10"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'SSSSS')", "50829"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'J')", "2461105"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'YYYY-MM-DD\"T\"HH24:MI:SS')", "2026-03-05T14:07:09"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'FMDD/MM/YYYY')", "5/3/2026"},
      {"ora_to_char_date('2026-03-05 09:05:09', 'FMHH24:MI')", "9:5"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'ddmmyyyy_hh24miss')", "05032026_140709"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'DDTH ddth')", "05TH 05th"},
      {"ora_to_char_date('2026-03-01 14:07:09', 'FMDDTH')", "1ST"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'MONTH|Month|month|MON|Mon|mon')",
       "MARCH    |March    |march    |MAR|Mar|mar"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'DAY|Day|DY|FMDay')", "THURSDAY |Thursday |THU|Thursday"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'RM')", "III "},
      {"ora_to_char_date('2026-03-05 14:07:09', 'Y,YYY CC')", "2,026 21"},
      {"ora_to_char_date('2026-03-05 14:07:09.250000', 'SS.FF3')", "09.250"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'ABC')", "ORA-01821: date format not recognized"},
      {"ora_to_char_date('2026-03-05 14:07:09', '\"open')", "ORA-01821: date format not recognized"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'DDSP')", "ORA-01821: date format not recognized"},
      {"ora_to_char_date(5, 'DD')", "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"ora_to_char_date('2026-03-05 14:07:09')", "05-MAR-26"},
  });
}

TEST_F(Dates, PortugueseNames) {
  check({
      {"ora_to_char_date('2026-03-05 14:07:09', 'Month', 'NLS_DATE_LANGUAGE=PORTUGUESE')", "Março    "},
      {"ora_to_char_date('2026-03-05 14:07:09', 'FMMonth', 'NLS_DATE_LANGUAGE=PORTUGUESE')", "Março"},
      {"ora_to_char_date('2026-02-05 14:07:09', 'MONTH', 'NLS_DATE_LANGUAGE=PORTUGUESE')", "FEVEREIRO"},
      {"ora_to_char_date('2026-12-05 14:07:09', 'MON mon', 'NLS_DATE_LANGUAGE=PORTUGUESE')", "DEZ dez"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'DAY|', 'NLS_DATE_LANGUAGE=PORTUGUESE')", "QUINTA-FEIRA |"},
      {"ora_to_char_date('2026-03-02 14:07:09', 'Day', 'NLS_DATE_LANGUAGE=PORTUGUESE')", "Segunda-Feira"},
      {"ora_to_char_date('2026-03-07 14:07:09', 'DY Dy', 'NLS_DATE_LANGUAGE=PORTUGUESE')", "SÁB Sáb"},
      {"ora_to_char_date('2026-03-03 14:07:09', 'FMDAY', 'NLS_DATE_LANGUAGE=''BRAZILIAN PORTUGUESE''')", "TERÇA-FEIRA"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'DD', 'NLS_DATE_LANGUAGE=KLINGON')",
       "ORA-12702: invalid NLS parameter string used in SQL function"},
  });
  brazilian();
  check({
      {"ora_to_char_date('2026-03-05 14:07:09', 'DD \"de\" FMMonth \"de\" YYYY')", "05 de Março de 2026"},
      {"ora_to_char_date('2026-03-05 14:07:09')", "05/03/2026"},
      {"ora_date_text('2026-03-05 14:07:09')", "05/03/2026"},
      {"ora_ts_text('2026-03-05 14:07:09.500000')", "05/03/2026 14:07:09,500000"},
      {"ora_to_char_date('2026-03-05 14:07:09', 'Month', 'NLS_DATE_LANGUAGE=AMERICAN')", "March    "},
  });
}

TEST_F(Dates, ToDateIsLenient) {
  check({
      {"ora_to_date('31/12/2026', 'DD/MM/YYYY')", "2026-12-31 00:00:00"},
      {"ora_to_date('31-12-2026', 'DD/MM/YYYY')", "2026-12-31 00:00:00"},
      {"ora_to_date('31.12.2026', 'DD/MM/YYYY')", "2026-12-31 00:00:00"},
      {"ora_to_date('31122026', 'DD/MM/YYYY')", "2026-12-31 00:00:00"},
      {"ora_to_date('1/2/2026', 'DD/MM/YYYY')", "2026-02-01 00:00:00"},
      {"ora_to_date(' 1/2/2026 ', 'DD/MM/YYYY')", "2026-02-01 00:00:00"},
      {"ora_to_date('31/12/2026', 'DD/MM/YYYY HH24:MI:SS')", "2026-12-31 00:00:00"},
      {"ora_to_date('31/12/2026 13:45', 'dd/MM/YYYY HH24:MI:ss')", "2026-12-31 13:45:00"},
      {"ora_to_date('31/12/2026 01:45:10 PM', 'DD/MM/YYYY HH:MI:SS AM')", "2026-12-31 13:45:10"},
      {"ora_to_date('31/12/26', 'DD/MM/RR')", "2026-12-31 00:00:00"},
      {"ora_to_date('31/12/98', 'DD/MM/RR')", "1998-12-31 00:00:00"},
      {"ora_to_date('31/12/1998', 'DD/MM/RR')", "1998-12-31 00:00:00"},
      {"ora_to_date('31/12/98', 'DD/MM/YY')", "2098-12-31 00:00:00"},
      {"ora_to_date('31/12/26', 'DD/MM/YYYY')", "0026-12-31 00:00:00"},
      {"ora_to_date('15-MAR-2026', 'DD-MON-YYYY')", "2026-03-15 00:00:00"},
      {"ora_to_date('15-march-2026', 'DD-MON-YYYY')", "2026-03-15 00:00:00"},
      {"ora_to_date('15-Mar-2026', 'DD-MM-YYYY')", "2026-03-15 00:00:00"},
      {"ora_to_date('15/DEZ/2026', 'DD/MON/YYYY', 'NLS_DATE_LANGUAGE=PORTUGUESE')", "2026-12-15 00:00:00"},
      {"ora_to_date('15 de março de 2026', 'DD \"de\" MONTH \"de\" YYYY', 'NLS_DATE_LANGUAGE=PORTUGUESE')",
       "2026-03-15 00:00:00"},
      {"ora_to_date('2026', 'YYYY')", "2026-03-01 00:00:00"},
      {"ora_to_date('10:30 PM', 'HH:MI AM')", "2026-03-01 22:30:00"},
      {"ora_to_date('2026-03-05T14:07:09', 'YYYY-MM-DD\"T\"HH24:MI:SS')", "2026-03-05 14:07:09"},
      {"ora_to_date('2461105', 'J')", "2026-03-05 00:00:00"},
      {"ora_to_date('064 2026', 'DDD YYYY')", "2026-03-05 00:00:00"},
      {"ora_to_date(20260131, 'YYYYMMDD')", "2026-01-31 00:00:00"},
      {"ora_to_date('2026-03-05 14:07:09')", "2026-03-05 14:07:09"},
      {"ora_to_timestamp('05/03/2026 14:07:09.25', 'DD/MM/YYYY HH24:MI:SS.FF')", "2026-03-05 14:07:09.250000"},
  });
}

TEST_F(Dates, ToDateErrors) {
  check({
      {"ora_to_date('32/01/2026', 'DD/MM/YYYY')", "ORA-01847: day of month must be between 1 and last day of month"},
      {"ora_to_date('31/13/2026', 'DD/MM/YYYY')", "ORA-01843: not a valid month"},
      {"ora_to_date('31/02/2026', 'DD/MM/YYYY')", "ORA-01839: date not valid for month specified"},
      {"ora_to_date('AB/01/2026', 'DD/MM/YYYY')",
       "ORA-01858: a non-numeric character was found where a numeric was expected"},
      {"ora_to_date('31/12/2026 10', 'DD/MM/YYYY')",
       "ORA-01830: date format picture ends before converting entire input string"},
      {"ora_to_date('15-XYZ-2026', 'DD-MON-YYYY')", "ORA-01843: not a valid month"},
      {"ora_to_date('2026-01-02X10', 'YYYY-MM-DD\"T\"HH24')", "ORA-01861: literal does not match format string"},
      {"ora_to_date('25:00', 'HH24:MI')", "ORA-01850: hour must be between 0 and 23"},
      {"ora_to_date('10:61', 'HH24:MI')", "ORA-01851: minutes must be between 0 and 59"},
      {"ora_to_date('13:00', 'HH:MI')", "ORA-01849: hour must be between 1 and 12"},
      {"ora_to_date('0000', 'YYYY')", "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
      {"ora_to_date('1', 'Q')", "ORA-01820: format code cannot appear in date input format"},
      {"ora_to_date('x', 'ABC')", "ORA-01821: date format not recognized"},
      {"ora_to_date('31/12/2026', 'FXDD-MM-YYYY')", "ORA-01861: literal does not match format string"},
      {"ora_to_date('1/12/2026', 'FXDD/MM/YYYY')",
       "ORA-01862: the numeric value does not match the length of the format item"},
      {"ora_to_date(NULL, 'DD/MM/YYYY')", "NULL"},
      {"ora_to_date('', 'DD/MM/YYYY')", "NULL"},
  });
}

TEST_F(Dates, SessionFormatAppliesWithoutMask) {
  check({{"ora_to_date('15-MAR-26')", "2026-03-15 00:00:00"}, {"ora_date('15-MAR-26')", "2026-03-15 00:00:00"}});
  brazilian();
  check({
      {"ora_to_date('01/01/1500')", "1500-01-01 00:00:00"},
      {"ora_date('31/12/2026')", "2026-12-31 00:00:00"},
      {"ora_date('2026-12-31')", "2026-12-31 00:00:00"},
      {"ora_date('2026-12-31 10:00:00')", "2026-12-31 10:00:00"},
      {"ora_date('31-12-2026 10')", "ORA-01830: date format picture ends before converting entire input string"},
      {"ora_date(5)", "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"ora_store_date('05/03/2026', 'ZORDA.T.D', 0)", "2026-03-05 00:00:00"},
      {"ora_store_date('2026-03-05 10:00:00.5', 'ZORDA.T.D', 0)", "2026-03-05 10:00:00"},
      {"ora_store_date('2026-03-05 10:00:00', 'ZORDA.T.D', 1)", "2026-03-05 10:00:00.000000"},
      {"ora_store_date(5, 'ZORDA.T.D', 0)", "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"ora_store_date(NULL, 'ZORDA.T.D', 0)", "NULL"},
  });
}

TEST_F(Dates, TruncAndRound) {
  check({
      {"ora_trunc_date('2026-03-15 10:20:30')", "2026-03-15 00:00:00"},
      {"ora_trunc_date('2026-03-15 10:20:30', 'DD')", "2026-03-15 00:00:00"},
      {"ora_trunc_date('2026-03-15 10:20:30', 'MM')", "2026-03-01 00:00:00"},
      {"ora_trunc_date('2026-03-15 10:20:30', 'month')", "2026-03-01 00:00:00"},
      {"ora_trunc_date('2026-03-15 10:20:30', 'YYYY')", "2026-01-01 00:00:00"},
      {"ora_trunc_date('2026-08-15 10:20:30', 'Q')", "2026-07-01 00:00:00"},
      {"ora_trunc_date('2026-03-15 10:20:30', 'HH24')", "2026-03-15 10:00:00"},
      {"ora_trunc_date('2026-03-15 10:20:30', 'MI')", "2026-03-15 10:20:00"},
      {"ora_trunc_date('2026-03-18 10:20:30', 'D')", "2026-03-15 00:00:00"},
      {"ora_trunc_date('2026-03-15 10:20:30', 'IW')", "2026-03-09 00:00:00"},
      {"ora_trunc_date('2026-03-15 10:20:30', 'WW')", "2026-03-12 00:00:00"},
      {"ora_trunc_date('2026-03-15 10:20:30', 'CC')", "2001-01-01 00:00:00"},
      {"ora_trunc_date('2026-03-15 10:20:30.999', 'DD')", "2026-03-15 00:00:00"},
      {"ora_trunc_date('2026-03-15 10:20:30', 'XX')", "ORA-01821: date format not recognized"},
      {"ora_round_date('2026-03-15 12:00:00')", "2026-03-16 00:00:00"},
      {"ora_round_date('2026-03-15 11:59:59')", "2026-03-15 00:00:00"},
      {"ora_round_date('2026-03-15 10:00:00', 'MM')", "2026-03-01 00:00:00"},
      {"ora_round_date('2026-03-16 00:00:00', 'MM')", "2026-04-01 00:00:00"},
      {"ora_round_date('2026-07-01 00:00:00', 'YYYY')", "2027-01-01 00:00:00"},
      {"ora_round_date('2026-06-30 23:59:59', 'YYYY')", "2026-01-01 00:00:00"},
      {"ora_round_date('2026-02-16 00:00:00', 'Q')", "2026-04-01 00:00:00"},
      {"ora_round_date('2026-03-15 10:30:00', 'HH')", "2026-03-15 11:00:00"},
  });
}

TEST_F(Dates, CalendarFunctions) {
  check({
      {"ora_add_months('2026-01-31 10:00:00', 1)", "2026-02-28 10:00:00"},
      {"ora_add_months('2026-02-28 00:00:00', 1)", "2026-03-31 00:00:00"},
      {"ora_add_months('2024-02-29 00:00:00', 12)", "2025-02-28 00:00:00"},
      {"ora_add_months('2026-01-15 10:00:00', -2)", "2025-11-15 10:00:00"},
      {"ora_add_months('2026-01-15 10:00:00', 1.9)", "2026-02-15 10:00:00"},
      {"ora_add_months('2026-01-15 10:00:00', 99999999)",
       "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
      {"ora_last_day('2024-02-10 08:00:00')", "2024-02-29 08:00:00"},
      {"ora_months_between('2026-03-31', '2026-02-28')", "1"},
      {"ora_months_between('2026-03-15 10:00:00', '2026-01-15 23:00:00')", "2"},
      {"ora_months_between('2026-02-16', '2026-01-01')", "1.48387096774194"},
      {"ora_months_between('2026-01-01', '2026-02-16')", "-1.48387096774194"},
      {"ora_next_day('2026-03-15 10:00:00', 'MONDAY')", "2026-03-16 10:00:00"},
      {"ora_next_day('2026-03-15 10:00:00', 'sun')", "2026-03-22 10:00:00"},
      {"ora_next_day('2026-03-15', 'XYZ')", "ORA-01846: not a valid day of the week"},
      {"ora_extract('YEAR', '2026-03-15 10:20:30')", "2026"},
      {"ora_extract('month', '2026-03-15 10:20:30')", "3"},
      {"ora_extract('SECOND', '2026-03-15 10:20:30.5')", "30.5"},
      {"ora_extract('WEEK', '2026-03-15 10:20:30')", "ORA-30076: invalid extract field for extract source"},
  });
  brazilian();
  check({
      {"ora_next_day('2026-03-15', 'SEGUNDA')", "2026-03-16 00:00:00"},
      {"ora_next_day('2026-03-15', 'sábado')", "2026-03-21 00:00:00"},
      {"ora_next_day('2026-03-15', 'MONDAY')", "ORA-01846: not a valid day of the week"},
  });
}

TEST_F(Dates, Arithmetic) {
  check({
      {"ora_date_add('2026-03-15 10:00:00', 1)", "2026-03-16 10:00:00"},
      {"ora_date_add(1, '2026-03-15 10:00:00')", "2026-03-16 10:00:00"},
      {"ora_date_add('2026-03-15 10:00:00', ora_div(1, 24))", "2026-03-15 11:00:00"},
      {"ora_date_add('2026-03-15 10:00:00', ora_div(1, 86400))", "2026-03-15 10:00:01"},
      {"ora_date_add('2026-03-15 10:00:00', 0.5)", "2026-03-15 22:00:00"},
      {"ora_date_sub('2026-03-01 00:00:00', 1)", "2026-02-28 00:00:00"},
      {"ora_date_diff('2026-03-16 12:00:00', '2026-03-15 00:00:00')", "1.5"},
      {"ora_date_diff('2026-03-16', '2026-03-15')", "1"},
      {"ora_mul(ora_date_diff_x('2026-03-15 11:00:00', '2026-03-15 10:00:00'), 24)", "1"},
      {"ora_date_diff(ora_trunc_date('2026-04-01 18:00:00'), ora_trunc_date(ora_sysdate()))", "17"},
      {"ora_date_add('9999-12-31 00:00:00', 1)", "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
  });
}

TEST(DateConversions, FnFunctionsOnValues) {
  const Nls br = Nls::brazilian();
  const DateTimeUs d = makeDateTime(2026, 3, 5, 14, 7, 9);
  EXPECT_EQ(fn::dateToChar(d, QString(), br), QStringLiteral("05/03/2026"));
  EXPECT_EQ(fn::dateToChar(d, QStringLiteral("FMDay"), br), QStringLiteral("Quinta-Feira"));
  EXPECT_EQ(fn::textToDate(QStringLiteral("05/03/2026"), QString(), br), makeDateTime(2026, 3, 5));
  EXPECT_EQ(fn::textToDate(QStringLiteral("2026"), QStringLiteral("YYYY"), br, makeDateTime(2030, 7, 9)),
            makeDateTime(2026, 7, 1));
  try {
    fn::textToDate(QStringLiteral("x"), QStringLiteral("DD"), br);
    FAIL() << "no error";
  } catch (const OraError& e) {
    EXPECT_EQ(e.code(), 1858);
  }
}

TEST(DateConversions, StorageText) {
  const struct {
    DateTimeUs value;
    bool fraction;
    const char* text;
  } cases[] = {
      {makeDateTime(2026, 3, 5, 14, 7, 9), false, "2026-03-05 14:07:09"},
      {makeDateTime(2026, 3, 5, 14, 7, 9) + 2500, true, "2026-03-05 14:07:09.002500"},
      {makeDateTime(1, 1, 1), false, "0001-01-01 00:00:00"},
      {makeDateTime(9999, 12, 31, 23, 59, 59) + 999999, true, "9999-12-31 23:59:59.999999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isoText(c.value, c.fraction), QLatin1String(c.text));
    char buf[40];
    EXPECT_EQ(QLatin1String(buf, isoChars(c.value, c.fraction, buf)), QLatin1String(c.text));
    DateTimeUs back = 0;
    EXPECT_TRUE(parseIsoText(QString::fromLatin1(c.text), back));
    EXPECT_EQ(back, c.value);
  }
}

// A stored date reads back as the same wall-clock date and time, at the instant the local zone gives
// it, also on the days the clocks change (a zone with the former Brazilian summer time: forward at
// 00:00 on the third Sunday of October, back at 00:00 on the third Sunday of February).
TEST(DateConversions, LocalTimeAcrossClockChanges) {
  const QByteArray before = qgetenv("TZ");
  const bool had = qEnvironmentVariableIsSet("TZ");
  qputenv("TZ", "BRT3BRST,M10.3.0/0,M2.3.0/0");
  tzset();
  const DateTimeUs cases[] = {
      makeDateTime(2031, 7, 10, 8, 15, 30),          // standard time
      makeDateTime(2031, 12, 24, 23, 59, 59) + 500000, // summer time, with milliseconds
      makeDateTime(2031, 10, 18, 23, 30),            // the evening before the clocks go forward
      makeDateTime(2031, 10, 19, 0, 30),             // the hour that does not exist
      makeDateTime(2031, 10, 19, 12, 0),             // later that day, already in summer time
      makeDateTime(2032, 2, 14, 22, 30),             // summer time, before the repeated hour
      makeDateTime(2032, 2, 14, 23, 30),             // the repeated hour
      makeDateTime(2032, 2, 15, 9, 0),               // the day after, standard time again
  };
  EXPECT_EQ(toQDateTime(cases[0]).offsetFromUtc(), -3 * 3600);
  EXPECT_EQ(toQDateTime(cases[1]).offsetFromUtc(), -2 * 3600);
  for (DateTimeUs v : cases) {
    int y, mo, d, h, mi, s, us;
    splitDateTime(v, y, mo, d, h, mi, s, us);
    const QDateTime local(QDate(y, mo, d), QTime(h, mi, s, us / 1000), Qt::LocalTime);
    const QDateTime got = toQDateTime(v);
    EXPECT_EQ(got.toMSecsSinceEpoch(), local.toMSecsSinceEpoch()) << isoText(v, true).toStdString();
    EXPECT_EQ(got.offsetFromUtc(), local.offsetFromUtc()) << isoText(v, true).toStdString();
    EXPECT_EQ(got.date(), local.date()) << isoText(v, true).toStdString();
    EXPECT_EQ(got.time(), local.time()) << isoText(v, true).toStdString();
    EXPECT_EQ(got.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss.zzz")),
              local.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss.zzz")));
  }
  if (had)
    qputenv("TZ", before);
  else
    qunsetenv("TZ");
  tzset();
}
