<h2>Voting: awards</h2>
<p>Cast your votes for the season's awards.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
