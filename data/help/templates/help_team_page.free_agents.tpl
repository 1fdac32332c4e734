<h2>Team Page: free agents</h2>
<p>Players who may become free agents.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
