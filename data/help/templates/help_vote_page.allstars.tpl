<h2>Voting: allstars</h2>
<p>Cast your votes for the All-Star teams.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
