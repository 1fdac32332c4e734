<h2>Storylines list dialog</h2>
<p>The storylines the world can tell.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
