<h2>Team Page: transactions dl</h2>
<p>The disabled lists.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
