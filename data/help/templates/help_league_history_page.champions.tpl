<h2>League History: champions</h2>
<p>The champions of every season.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
