<h2>Voting</h2>
<p>Vote for the awards of the season and the All-Star teams.</p>
<div><a href="help_index.html">Help index</a></div>
