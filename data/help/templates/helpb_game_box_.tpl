<h2>Box Score</h2>
<p>The box score of a played game: the line score by innings, the batting and pitching lines of both clubs and the notes of the game.</p>
<p>Follow a club or player link to open its page; the upper bar's Back returns here. Right-click a player to open his action menu.</p>
<div><a href="help_index.html">Help index</a></div>
