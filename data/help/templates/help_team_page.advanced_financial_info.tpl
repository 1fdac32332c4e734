<h2>Team Page: advanced financial info</h2>
<p>The club's finances in detail.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
