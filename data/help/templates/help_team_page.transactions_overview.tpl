<h2>Team Page: transactions overview</h2>
<p>All roster lists of the organisation side by side.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
