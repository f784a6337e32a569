// Interoperability peer: writes sample records with the platform's BinaryFormatter and reads
// records written by the game, printing them in the same canonical text as the C++ driver.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class StringIntPair {
    public string id;
    public int count;
    public int time;
    public int mistakes;
}

[Serializable]
public class PlayerData {
    public bool orvane;
    public List<int> completeColors;
    public int leveltime;
    public int mistakes;
    public int vol;
    public int lvl;
    public int clr;
    public string name;
    public int sfx;
    public float time;
    public int tutorial;
    public int hard;
    public int score;
    public int stars;
    public int[] currentLevel;
    public List<string> settings;
    public List<StringIntPair> levels;
    public int cover;
    public int gold;
    public int hints;
    public int undos;
    public string lang;
    public int depletedLifes;
}

[Serializable]
public class SettingsData {
    public int profile;
    public float sound;
    public float music;
    public bool fullscreen;
    public bool customcursor;
    public int levelsPlayed;
    public bool appRated;
    public long lastAppRateTime;
}

public static class Peer {
    static int Main(string[] args) {
        try {
            if (args.Length == 3 && args[0] == "write-player") {
                Write(args[2], Samples.Player(args[1]));
            } else if (args.Length == 3 && args[0] == "write-settings") {
                Write(args[2], Samples.Settings(args[1]));
            } else if (args.Length == 2 && args[0] == "dump") {
                using (StreamWriter stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false))) {
                    stdout.Write(Dump(Read(args[1])));
                }
            } else if (args.Length == 3 && args[0] == "rewrite") {
                Write(args[2], Read(args[1]));
            } else {
                Console.Error.WriteLine("usage: Peer (write-player|write-settings) SAMPLE OUT | dump FILE | rewrite IN OUT");
                return 2;
            }
            return 0;
        } catch (Exception e) {
            Console.Error.WriteLine(e.ToString());
            return 1;
        }
    }

    static void Write(string path, object record) {
        using (FileStream file = File.Create(path)) {
            new BinaryFormatter().Serialize(file, record);
        }
    }

    static object Read(string path) {
        using (FileStream file = File.OpenRead(path)) {
            return new BinaryFormatter().Deserialize(file);
        }
    }

    static string Dump(object record) {
        Canon c = new Canon();
        PlayerData p = record as PlayerData;
        SettingsData s = record as SettingsData;
        if (p != null) {
            c.Line("class", "PlayerData");
            c.Line("orvane", Canon.Bool(p.orvane));
            c.Line("completeColors", Canon.Ints(p.completeColors == null ? null : p.completeColors.ToArray()));
            c.Line("leveltime", p.leveltime.ToString());
            c.Line("mistakes", p.mistakes.ToString());
            c.Line("vol", p.vol.ToString());
            c.Line("lvl", p.lvl.ToString());
            c.Line("clr", p.clr.ToString());
            c.Line("name", Canon.Text(p.name));
            c.Line("sfx", p.sfx.ToString());
            c.Line("time", Canon.Float(p.time));
            c.Line("tutorial", p.tutorial.ToString());
            c.Line("hard", p.hard.ToString());
            c.Line("score", p.score.ToString());
            c.Line("stars", p.stars.ToString());
            c.Line("currentLevel", Canon.Ints(p.currentLevel));
            c.Line("settings", Canon.Texts(p.settings));
            c.Line("levels", Canon.Levels(p.levels));
            c.Line("cover", p.cover.ToString());
            c.Line("gold", p.gold.ToString());
            c.Line("hints", p.hints.ToString());
            c.Line("undos", p.undos.ToString());
            c.Line("lang", Canon.Text(p.lang));
            c.Line("depletedLifes", p.depletedLifes.ToString());
        } else if (s != null) {
            c.Line("class", "SettingsData");
            c.Line("profile", s.profile.ToString());
            c.Line("sound", Canon.Float(s.sound));
            c.Line("music", Canon.Float(s.music));
            c.Line("fullscreen", Canon.Bool(s.fullscreen));
            c.Line("customcursor", Canon.Bool(s.customcursor));
            c.Line("levelsPlayed", s.levelsPlayed.ToString());
            c.Line("appRated", Canon.Bool(s.appRated));
            c.Line("lastAppRateTime", s.lastAppRateTime.ToString());
        } else {
            c.Line("class", record == null ? "null" : record.GetType().FullName);
        }
        return c.ToString();
    }
}

// The canonical text: one "key=value" line a field; texts quoted with \\, \" and \xHH escapes,
// floats as the hex of their bits so that no rounding hides a difference.
class Canon {
    readonly StringBuilder text = new StringBuilder();

    public void Line(string key, string value) { text.Append(key).Append('=').Append(value).Append('\n'); }
    public override string ToString() { return text.ToString(); }

    public static string Bool(bool v) { return v ? "true" : "false"; }

    public static string Float(float v) {
        return BitConverter.ToInt32(BitConverter.GetBytes(v), 0).ToString("x8");
    }

    public static string Text(string v) {
        if (v == null) return "null";
        StringBuilder b = new StringBuilder("\"");
        foreach (byte c in Encoding.UTF8.GetBytes(v)) {
            if (c == '\\' || c == '"') b.Append('\\').Append((char)c);
            else if (c < 0x20 || c == 0x7f) b.Append("\\x").Append(c.ToString("x2"));
            else b.Append((char)c);
        }
        // Bytes above 0x7f were appended one by one; turn them back into UTF-8 text.
        return Encoding.UTF8.GetString(Latin1(b.ToString())) + "\"";
    }

    static byte[] Latin1(string s) {
        byte[] bytes = new byte[s.Length];
        for (int i = 0; i < s.Length; ++i) bytes[i] = (byte)s[i];
        return bytes;
    }

    public static string Ints(IList<int> v) {
        if (v == null) return "null";
        StringBuilder b = new StringBuilder("[");
        for (int i = 0; i < v.Count; ++i) b.Append(i == 0 ? "" : ",").Append(v[i]);
        return b.Append(']').ToString();
    }

    public static string Texts(List<string> v) {
        if (v == null) return "null";
        StringBuilder b = new StringBuilder("[");
        for (int i = 0; i < v.Count; ++i) b.Append(i == 0 ? "" : ",").Append(Text(v[i]));
        return b.Append(']').ToString();
    }

    public static string Levels(List<StringIntPair> v) {
        if (v == null) return "null";
        StringBuilder b = new StringBuilder("[");
        for (int i = 0; i < v.Count; ++i) {
            StringIntPair p = v[i];
            b.Append(i == 0 ? "" : ",");
            if (p == null) { b.Append("null"); continue; }
            b.Append('{').Append(Text(p.id)).Append(',').Append(p.count).Append(',')
                .Append(p.time).Append(',').Append(p.mistakes).Append('}');
        }
        return b.Append(']').ToString();
    }
}

// The sample records; the C++ driver builds the same ones under the same names. Lists are
// made from arrays so that their capacity is their size and their change counter 0, as the
// game writes them.
static class Samples {
    public static PlayerData Player(string name) {
        PlayerData p = new PlayerData();
        p.orvane = true;
        p.completeColors = new List<int>(new int[] { 0, 2 });
        p.leveltime = 75;
        p.mistakes = 1;
        p.vol = 3;
        p.lvl = 7;
        p.clr = 2;
        p.name = "player";
        p.sfx = 1;
        p.time = 0f;
        p.tutorial = -1;
        p.hard = 1;
        p.score = 5;
        p.stars = 100;
        p.currentLevel = Board(3, 2, 2);
        p.settings = new List<string>(new string[] { "gamestart", "scrolllist" });
        p.levels = new List<StringIntPair>(new StringIntPair[] { Level("1_1", 3, 40, 0), Level("1_2", 2, 95, 1),
                                                                 Level("1_3", -1, 0, 0) });
        p.cover = 5;
        p.gold = 100;
        p.hints = 5;
        p.undos = 4;
        p.lang = "fr\n";
        p.depletedLifes = 1;
        switch (name) {
        case "full":
            break;
        case "nulls":
            p.completeColors = null;
            p.currentLevel = null;
            p.settings = null;
            p.levels = null;
            break;
        case "empty":
            p.completeColors = new List<int>(new int[0]);
            p.currentLevel = new int[0];
            p.settings = new List<string>(new string[0]);
            p.levels = new List<StringIntPair>(new StringIntPair[0]);
            p.name = "";
            p.lang = "";
            break;
        case "japanese":
            p.name = "プレイヤー日本語";
            p.lang = "jp";
            p.levels[0].id = "ステージ_1";
            break;
        case "large":
            p.currentLevel = Board(25, 25, 6);
            p.completeColors = new List<int>(new int[] { 0, 1, 2, 3, 4 });
            StringIntPair[] levels = new StringIntPair[300];
            for (int i = 0; i < levels.Length; ++i) levels[i] = Level((i / 30 + 1) + "_" + (i % 30 + 1), i % 4 - 1, i * 7, i % 3);
            p.levels = new List<StringIntPair>(levels);
            break;
        case "extremes":
            p.leveltime = int.MaxValue;
            p.mistakes = int.MinValue;
            p.time = -1.5f;
            p.gold = -1;
            break;
        default:
            throw new ArgumentException("unknown sample " + name);
        }
        return p;
    }

    public static SettingsData Settings(string name) {
        SettingsData s = new SettingsData();
        switch (name) {
        case "defaults":
            s.profile = -1;
            s.sound = 1f;
            s.music = 0.3f;
            s.fullscreen = true;
            break;
        case "changed":
            s.profile = 4;
            s.sound = 0.25f;
            s.music = 0f;
            s.customcursor = true;
            s.levelsPlayed = 12;
            s.appRated = true;
            s.lastAppRateTime = 638000000000000000L;
            break;
        case "extremes":
            s.profile = int.MinValue;
            s.sound = float.MaxValue;
            s.music = float.Epsilon;
            s.lastAppRateTime = long.MinValue;
            break;
        default:
            throw new ArgumentException("unknown sample " + name);
        }
        return s;
    }

    static int[] Board(int w, int h, int colors) {
        int[] cells = new int[w * h * colors];
        for (int i = 0; i < cells.Length; ++i) cells[i] = (i * 7 + i / 5) % 4;
        return cells;
    }

    static StringIntPair Level(string id, int count, int time, int mistakes) {
        StringIntPair p = new StringIntPair();
        p.id = id;
        p.count = count;
        p.time = time;
        p.mistakes = mistakes;
        return p;
    }
}
