<h2>Team Page: transactions log</h2>
<p>The log of the club's roster moves.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
