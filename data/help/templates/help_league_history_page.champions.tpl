<h2>League History: champions</h2>
<p>The champions of every season.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
