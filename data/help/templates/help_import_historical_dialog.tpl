<h2>Import historical dialog</h2>
<p>Bring a historical league into the world.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
